#pragma once
// The cross-method grid checker: one press of a grid step's "Continue".
//
// The grid has two rows, each standing for one factor: an x-term field and a
// constant field. A press counts itself, prompts on an all-empty grid, reads the
// grid (rewriting "1x" as "x" and a positive constant with its "+"), writes the
// derived labels (the display pass), compares the expression they spell with
// the expected left side, marks a wrong grid (red, or once the count passes the
// threshold, the expected texts in pink), accepts a grid whose rows hold the
// two expected factors in either order, and colours the grid's labels.
//
// It is widget-free: a window hands it a GridView (its own controls, so that a
// field's own change handling runs when the check writes its text) and a
// GridConfig. Two windows use it:
//  - the factorisation guide: threshold 50, the sum's letter, the reduced left
//    side, "0x" written "0", the first term judged by its product;
//  - the fifth lesson: threshold 5, letter "x", no "0x" collapse, the first
//    term judged by the marks of the x-term fields, its own orange and red, the
//    last term's zero taken from a cross product, the equal-x-term marking for
//    sums (x + d)(x + e), and an entry hook that the press after an acceptance
//    runs instead of a check (it leads on to the factor step).
// GridModel below is an in-memory view for tests and tools.
#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace vx::grid {

// Field order is also the order in which the first red field takes the focus:
// row 1's x-term, row 2's x-term, row 1's constant, row 2's constant.
enum Field { X1, X2, C1, C2 };
// Derived labels: cross products (lower: row 1's x-term times row 2's constant;
// upper: row 2's x-term times row 1's constant), first term, its raised "2",
// last term, middle term.
enum Derived { Lower, Upper, First, Raised2, Last, Middle };
// Live labels, orange while their help applies.
enum Live { FirstTerm, LastTerm, Multiply, Add, MiddleTerm };

inline const QColor kBlack{0, 0, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kPink{255, 112, 214};
inline const QColor kLiveGrey{135, 135, 135};
inline const QColor kDerivedBlue{23, 33, 204};
inline const QColor kPrompt{0, 0, 240};
inline const QColor kWrongGrey{130, 130, 130};
inline const QColor kCorrections{130, 52, 200};
inline const QColor kRight{10, 160, 44};

inline const QString kRestText = QStringLiteral("Place mouse pointer over orange text for more information.");

// What the check reads and writes of the window, in the order a press makes it.
class GridView {
public:
    virtual ~GridView() = default;
    virtual QString fieldText(Field f) const = 0;
    // Runs the field's own change handling (normaliser, blanking of the labels it feeds).
    virtual void setFieldText(Field f, const QString& t) = 0;
    virtual QColor fieldColour(Field f) const = 0;
    virtual void setFieldColour(Field f, const QColor& c) = 0;
    virtual void setFieldReadOnly(Field f) = 0;
    // Focus to a field; with caretToEnd the caret first goes after its last character.
    virtual void focusField(Field f, bool caretToEnd) = 0;
    virtual void clearFocus() = 0;
    virtual QString derivedText(Derived d) const = 0; // Raised2: unused
    virtual void setDerivedText(Derived d, const QString& t) = 0;
    virtual bool raisedShown() const = 0;
    virtual void showRaised(bool shown) = 0;
    virtual void setDerivedColour(Derived d, const QColor& c) = 0;
    virtual void setLiveColour(Live l, const QColor& c) = 0;
    virtual void setFeedbackColour(const QColor& c) = 0;
    virtual void setFeedbackText(const QString& t) = 0;
    virtual void setHelpText(const QString& t) = 0;
    virtual void setContinueDefault(bool d) = 0;
};

enum class FirstTermRule {
    ByProduct,    // the first-term label against the expected first term (and its raised "2")
    ByFieldMarks, // a red x-term field
};

struct GridConfig {
    int threshold = 50;          // correction mode once the count is above it
    QString letter = QStringLiteral("x");
    QString leftSide;            // expected expression, "2x^2 + 5x - 3"
    QString px, pc, qx, qc;      // factor P (x-term, signed constant) and factor Q
    QString firstTerm;           // expected first-term label, "2x" (ByProduct)
    QString lastTerm;            // expected last-term label, "-3" or "+6"
    QColor orange{255, 145, 23};
    QColor derivedRed{255, 0, 0};
    FirstTermRule firstTermRule = FirstTermRule::ByProduct;
    bool collapseZeroX = true;          // a product "0x" is written "0"
    bool lastTermZeroFromCross = false; // the last term is "0" when a cross product reads "0"
    bool equalXTermsMarking = false;    // both x-terms are "x": constants accepted in either order
    QString rightText = QStringLiteral("Yes! All your answers are correct.");
    std::function<void()> onCountedPress; // a press with input, before the grid is read
    std::function<void()> onAccepted;     // rows accepted: show the factor line
    std::function<void()> onRight;        // accepted with no corrections, after the green message
    std::function<void()> entry;          // when set, a press after acceptance runs it instead of a check
};

// The grid's values as a press read them. Numbers are 64-bit and each reads at
// most kDigitCap digits, so no text overflows a product or a sum.
struct GridValues {
    QString x1, x2;
    qint64 vx1 = 0, vx2 = 0, t1 = 0, t2 = 0, p1 = 0, p2 = 0;
};
inline constexpr int kDigitCap = 9;

// The reading of a press: the values, and the field texts as the reading
// rewrites them ("1x" as "x", a positive constant with its "+").
struct GridReading {
    GridValues values;
    std::array<QString, 4> texts;
};
GridReading readGrid(const std::array<QString, 4>& texts, const QString& letter);

// The number a field's text begins with: an optional sign and up to kDigitCap
// digits; 0 when it begins with no number.
qint64 leadingNumber(const QString& text);

// Display pass: the derived labels' texts from the values and the four field texts.
struct DisplayTexts {
    QString lower, upper, first, last, middle;
    bool raised = false;
};
DisplayTexts displayPass(const GridValues& v, const std::array<QString, 4>& fields, const GridConfig& c);

// The expression the labels spell, spaced: "2x" "+5x" "-3" give "2x^2 + 5x - 3".
QString gridExpression(const QString& first, const QString& middle, const QString& last);

// Marking of a wrong grid: each field's part, in the order the marking handles them.
enum class Role { Anchor, Compared, Wrong };
struct MarkStep {
    Field field;
    Role role;
    QString expected;
};
std::vector<MarkStep> markingPlan(const std::array<QString, 4>& fields, const GridConfig& c);
// The colour and text a step leaves in its field.
struct FieldMark {
    QColor colour;
    QString text;
};
FieldMark markField(const MarkStep& s, const QString& text, bool correcting);

// Label colouring from what the press left in the grid.
struct LabelInputs {
    std::array<bool, 4> red{};        // fields whose text colour is exactly red
    bool x1Empty = true, x2Empty = true;
    QString first, last;
    bool raised = false;
};
struct LabelColours {
    std::array<QColor, 5> live;       // by Live
    std::array<QColor, 6> derived;    // by Derived
    bool restText = false;            // the help line gets its rest text
};
LabelColours labelColours(const LabelInputs& in, const GridConfig& c);

class GridCheck {
public:
    GridConfig config;
    int co = 0;   // presses since the last all-empty press
    int cx1 = 0;  // 1 once the rows were accepted
    GridValues values;

    // One press of "Continue".
    void press(GridView& v);

private:
    void read(GridView& v);
    void display(GridView& v) const;
    void mark(GridView& v) const;
    bool rowsAccepted(const GridView& v) const;
    void accept(GridView& v, bool corrected);
    void finish(GridView& v) const;
};

// An in-memory grid: a field write empties the labels that field feeds (and the
// x-terms hide the raised "2"), after an optional normaliser.
class GridModel : public GridView {
public:
    std::array<QString, 4> text;
    std::array<QColor, 4> colour{kBlack, kBlack, kBlack, kBlack};
    std::array<bool, 4> readOnly{};
    std::array<QString, 6> derived;
    std::array<QColor, 6> derivedColour;
    bool raised = false;
    std::array<QColor, 5> live{kLiveGrey, kLiveGrey, kLiveGrey, kLiveGrey, kLiveGrey};
    QColor feedbackColour;
    QString feedback, help;
    int focus = -1;          // field with the focus, -1 none
    bool caretAtEnd = false;
    bool continueDefault = false;
    std::function<QString(Field, const QString&)> normalise;

    QString fieldText(Field f) const override { return text[f]; }
    void setFieldText(Field f, const QString& t) override;
    QColor fieldColour(Field f) const override { return colour[f]; }
    void setFieldColour(Field f, const QColor& c) override { colour[f] = c; }
    void setFieldReadOnly(Field f) override { readOnly[f] = true; }
    void focusField(Field f, bool toEnd) override { focus = f; caretAtEnd = toEnd; }
    void clearFocus() override { focus = -1; }
    QString derivedText(Derived d) const override { return derived[d]; }
    void setDerivedText(Derived d, const QString& t) override { derived[d] = t; }
    bool raisedShown() const override { return raised; }
    void showRaised(bool s) override { raised = s; }
    void setDerivedColour(Derived d, const QColor& c) override { derivedColour[d] = c; }
    void setLiveColour(Live l, const QColor& c) override { live[l] = c; }
    void setFeedbackColour(const QColor& c) override { feedbackColour = c; }
    void setFeedbackText(const QString& t) override { feedback = t; }
    void setHelpText(const QString& t) override { help = t; }
    void setContinueDefault(bool d) override { continueDefault = d; }
};

// The labels a change of a field's text empties (the x-terms also hide the raised "2").
std::vector<Derived> labelsFedBy(Field f);

} // namespace vx::grid
