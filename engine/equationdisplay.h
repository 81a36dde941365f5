#pragma once
// How an equation is written and drawn everywhere: one line of text with two
// blanks after the squared term, where a smaller "2" is drawn raised.
#include <QString>

namespace vx {

class Graphics;

inline constexpr char16_t EnDash = u'\u2013';
// Left after the squared term's letter for the raised "2".
inline const QString RaisedTwoRoom = QStringLiteral("  ");

// Every "+" becomes " + ", then every "-" " – " (en dash); a text that then
// starts with " – " starts with a bare "–" instead (a negative first term).
QString displaySigns(const QString& text);
// Only signs with a blank in front: " +" becomes " + ", then " -" becomes " – ".
QString spaceJoinedSigns(const QString& text);
// A number with its sign: "+" in front of a positive value ("+6", "-5", "0").
QString signedText(double v);
// The plain form the pupil types: "+" becomes " + ", then "-" becomes " - ".
QString plainSigns(const QString& text);

// Font of an equation and of its raised "2", and how far the "2" is raised.
struct EquationStyle {
    QString font;
    double size;
    bool bold;
    double twoSize;
    double raise;
};
// The equation of a question on any canvas.
inline const EquationStyle ScreenEquation{QStringLiteral("Helvetica"), 16, true, 12, 4};
// The reduced equation in the guides.
inline const EquationStyle ReducedEquation{QStringLiteral("Helvetica"), 18, true, 14, 4};
// Printed reports (points).
inline const EquationStyle PrintedEquation{QStringLiteral("Times"), 10, false, 9, 2};

// Width of text in the style's equation font, fraction dropped.
int wholeWidth(const QString& text, const EquationStyle& style);
// The same measured on g, which is left set to the style's equation font.
int wholeWidth(Graphics& g, const QString& text, const EquationStyle& style);

// Offset of the raised "2" of a question's equation from the text in front of it.
int dist1For(const QString& dp1str);
// Offset of the raised "2" of the reduced equation from its squared term (Acs and the letter).
int dist2For(const QString& squaredTerm);

// The equation as one text for screen readers: the room left for the raised
// "2" holds a "²" ("x  + 5x + 6 = 0" reads "x² + 5x + 6 = 0").
QString spokenEquation(const QString& text);

// Draws text with its baseline at y, then, when withTwo, the raised "2" at
// x + twoOffset. Sets the font; leaves the colour as it is. The surface is
// told the equation as spokenEquation gives it (the plain text without the "2").
void drawEquation(Graphics& g, const QString& text, double x, double y, double twoOffset,
                  const EquationStyle& style, bool withTwo = true);

} // namespace vx
