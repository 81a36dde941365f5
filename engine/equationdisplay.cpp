/*
 * Turns equation text into the forms shown, typed and read aloud, measures it in an
 * EquationStyle's font, and draws it with its raised "2". dist1For and dist2For give the offsets
 * that drawEquation takes as twoOffset. applyTextFont puts the style on a Graphics before both
 * measuring and drawing.
 */
#include "engine/equationdisplay.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/numtext.h"

namespace vx {

namespace {
const QString SpacedPlus = QStringLiteral(" + ");
const QString SpacedDash = QStringLiteral(" ") + QChar(EnDash) + QStringLiteral(" ");

void applyTextFont(Graphics& g, const EquationStyle& style)
{
    g.TextFont = style.font;
    g.TextSize = style.size;
    g.Bold = style.bold;
    g.Italic = false;
    g.Underline = false;
}
} // namespace

QString displaySigns(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('+'), SpacedPlus);
    out.replace(QLatin1Char('-'), SpacedDash);
    // Example: "-x+5" becomes " – x + 5" after both replacements, then "–x + 5".
    if (out.startsWith(SpacedDash)) out = QChar(EnDash) + out.mid(SpacedDash.size());
    return out;
}

QString spaceJoinedSigns(const QString& text)
{
    QString out = text;
    // Signs with no blank in front stay as they are: "x-3" is unchanged, while "x -3" becomes "x –
    // 3".
    out.replace(QStringLiteral(" +"), SpacedPlus);
    out.replace(QStringLiteral(" -"), SpacedDash);
    return out;
}

QString plainSigns(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('+'), SpacedPlus);
    out.replace(QLatin1Char('-'), QStringLiteral(" - "));
    return out;
}

QString signedText(double v)
{
    return v > 0 ? QStringLiteral("+") + Str(v) : Str(v);
}

int wholeWidth(const QString& text, const EquationStyle& style)
{
    // int() drops the fraction, so a width of 57.8 gives 57.
    return int(textWidth(makeFont(style.font, style.size, style.bold), text));
}

int wholeWidth(Graphics& g, const QString& text, const EquationStyle& style)
{
    applyTextFont(g, style);
    return int(g.StringWidth(text));
}

int dist1For(const QString& dp1str)
{
    // The measured width plus one, then truncated: 41.6 gives 42.
    return int(textWidth(makeFont(ScreenEquation.font, ScreenEquation.size, ScreenEquation.bold), dp1str) + 1);
}

int dist2For(const QString& squaredTerm)
{
    return wholeWidth(squaredTerm, ReducedEquation);
}

QString spokenEquation(const QString& text)
{
    QString said = text;
    const qsizetype room = said.indexOf(RaisedTwoRoom);
    // Only the first room is filled.
    if (room >= 0) said.replace(room, RaisedTwoRoom.size(), QChar(0x00B2));
    return said;
}

void drawEquation(Graphics& g, const QString& text, double x, double y, double twoOffset,
                  const EquationStyle& style, bool withTwo)
{
    applyTextFont(g, style);
    g.DrawString(text, x, y);
    g.Describe(withTwo ? spokenEquation(text) : text);
    // g is left at the smaller size even when withTwo is false.
    g.TextSize = style.twoSize;
    if (withTwo) g.DrawString(QStringLiteral("2"), x + twoOffset, y - style.raise);
}

} // namespace vx
