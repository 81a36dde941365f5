/*
 * Implements the trial-factor checker: it binds hover and click handlers to the named controls of
 * a lesson window and keeps the two diagrams' texts in left and right. choosePair or
 * chooseFirstColumn loads the texts and puts the page back to its unworked state. Pointing at the
 * '?' product cells reveals them and sets their flags, and only with both flags set does the sum
 * cell reveal its middle term. The Check pad then reads the sum cells to give Correct, Wrong, Wait
 * or Hold 0n, and leaving the pad may offer Continue. Every message goes to one info bar over a
 * one-line or two-line backing rectangle.
 */
#include "tutorial/trialfactors.h"
#include "tutorial/lesson.h"
#include <stdexcept>

namespace vx::lesson {

// Control names by role for one diagram. roles() fills these fields by aggregate initialisation in
// this order, so moving a field would shift every role after it.
struct TrialFactorChecker::Roles {
    QString upperFactor, lowerFactor, upperProduct, lowerProduct, sum, sumFrame;
    QString firstUpper, firstLower, firstTerm, firstTermRaised, lastTerm, upperLabel, lowerLabel;
    QString multiply, add, firstFoot, lastFoot, middleFoot;
};

namespace {
QString textNo(int n) { return QStringLiteral("StaticText%1").arg(n); }

const QString kInfo = QStringLiteral("StaticText48");
const QString kTwoLine = QStringLiteral("Rectangle4");
const QString kOneLine = QStringLiteral("Rectangle5");
const QString kMiddleFrame = QStringLiteral("Rectangle1");
const QString kPad = QStringLiteral("RoundRectangle1");
const QString kPadLabel = QStringLiteral("StaticText8");
const QString kPrompt = QStringLiteral("StaticText45");

const QString kCheckPrompt = QStringLiteral("Check whether the factors selected are correct:");
const QString kNextPrompt = QStringLiteral("Next, express the left hand side of the quadratic equation in factors:");
const QString kCompleteFirst = QStringLiteral("Please place mouse pointer on each '?' above to complete the working before checking here.");
const QString kLineBreak = QStringLiteral("\r");

const QColor kGrey(136, 136, 136);
const QColor kBlue(24, 34, 205);
} // namespace

const TrialFactorChecker::Roles& TrialFactorChecker::roles(Side s)
{
    // Built once per side, in Roles' field order. Any Side other than Left gets the right table.
    static const Roles left{textNo(24), textNo(25), textNo(29), textNo(30), textNo(31), QStringLiteral("Rectangle2"),
                            textNo(22), textNo(23), textNo(26), textNo(27), textNo(28), textNo(10), textNo(6),
                            textNo(35), textNo(36), textNo(39), textNo(41), textNo(43)};
    static const Roles right{textNo(14), textNo(15), textNo(19), textNo(20), textNo(21), QStringLiteral("Rectangle3"),
                             textNo(12), textNo(13), textNo(16), textNo(17), textNo(18), textNo(7), textNo(33),
                             textNo(37), textNo(38), textNo(40), textNo(42), textNo(44)};
    return s == Side::Left ? left : right;
}

TrialFactorChecker::TrialFactorChecker(Window* w, CheckerSetup setup, QString upperFirst, QString lowerFirst)
    : w_(w), setup_(std::move(setup))
{
    // Both diagrams start with the same first column, which chooseFirstColumn can replace later. A
    // to E stay empty until a pair is loaded.
    left.x = right.x = upperFirst;
    left.y = right.y = lowerFirst;
}

// ---- info bar ----

void TrialFactorChecker::say(const QString& message, bool twoLines)
{
    st(kInfo)->setText(message);
    // Shows only the rectangle asked for; the other keeps its visibility, so callers hide it
    // through clearBar.
    w_->control(twoLines ? kTwoLine : kOneLine)->setVisible(true);
}

// Always empties the text; each flag hides its own backing rectangle.
void TrialFactorChecker::clearBar(bool oneLine, bool twoLines)
{
    st(kInfo)->setText(QString());
    if (oneLine) w_->control(kOneLine)->setVisible(false);
    if (twoLines) w_->control(kTwoLine)->setVisible(false);
}

// ---- diagram cells under the pointer ----

ControlDef TrialFactorChecker::cell(ControlDef row)
{
    const QString& n = row.name;
    // bind gives a row its enter handler and an exit that hides the one-line rectangle, and the
    // two-line one as well when clearsTwoLine is set, as it is for the add and middle-foot rows.
    auto bind = [&](std::function<void()> enter, bool clearsTwoLine) {
        return row.onMouseEnter(std::move(enter)).onMouseExit([this, clearsTwoLine] { clearBar(true, clearsTwoLine); });
    };
    // The left roles are tried before the right ones. A name that fills no role on either side
    // throws std::logic_error, so only diagram cells may be passed here.
    for (Side s : {Side::Left, Side::Right}) {
        const Roles& r = roles(s);
        if (n == r.upperProduct) return bind([this, s] { productEnter(s, true); }, false);
        if (n == r.lowerProduct) return bind([this, s] { productEnter(s, false); }, false);
        // The sum row gets its own exit, which also writes the row labels.
        if (n == r.sum) return row.onMouseEnter([this, s] { sumEnter(s); }).onMouseExit([this, s] { sumExit(s); });
        if (n == r.firstTerm) return bind([this, s] { firstTermEnter(s); }, false);
        if (n == r.lastTerm) return bind([this, s] { lastTermEnter(s); }, false);
        if (n == r.add) return bind([this, s] { addEnter(s); }, true);
        if (n == r.middleFoot) return bind([this, s] { middleFootEnter(s); }, true);
        if (n == r.multiply)
            return bind([this] {
                // Tests the left upper factor for either side, so the multiply prompt waits until
                // a pair is loaded.
                if (!st(roles(Side::Left).upperFactor)->text().isEmpty())
                    say(QStringLiteral("Multiply vertically down in each column and also multiply diagonally along the lines."), false);
            }, false);
        if (n == r.firstFoot)
            return bind([this, s] {
                if (!st(roles(s).firstLower)->text().isEmpty())
                    say(QStringLiteral("This must be the same as the First Term on the left hand side of the equation."), false);
            }, false);
        if (n == r.lastFoot)
            return bind([this, s] {
                if (!st(roles(s).lowerFactor)->text().isEmpty())
                    say(QStringLiteral("This must be the same as the Last Term on the left hand side of the equation."), false);
            }, false);
    }
    throw std::logic_error(("not a diagram cell: " + n).toStdString());
}

void TrialFactorChecker::productEnter(Side s, bool upper)
{
    // Example: over the upper row the bar reads "This is the product of y and (A).", the cell
    // changes from "   ?" to C and upperFlag becomes 1; the lower row uses x, B, D and lowerFlag.
    // Only resetCheck clears the flags, so pointing at both product cells of a side is what
    // unlocks its sum.
    DiagramTexts& d = diagram(s);
    // The upper row's cross product takes the lower first-column factor, and the reverse.
    say(QStringLiteral("This is the product of ") + (upper ? d.y : d.x) + QStringLiteral(" and (") + (upper ? d.A : d.B)
            + QStringLiteral(")."),
        false);
    const Roles& r = roles(s);
    st(upper ? r.upperProduct : r.lowerProduct)->setText(upper ? d.C : d.D);
    (upper ? d.upperFlag : d.lowerFlag) = 1;
}

void TrialFactorChecker::sumEnter(Side s)
{
    const DiagramTexts& d = diagram(s);
    StaticText* sum = st(roles(s).sum);
    // With both products seen, the sum shows E and the two-line question appears. Otherwise the
    // finish-the-working prompt appears only over a visible, still unrevealed sum; a sum hidden by
    // chooseFirstColumn stays silent.
    if (d.productsRevealed()) {
        // The right diagram's sentence has always lacked its "the".
        say((s == Side::Left ? QStringLiteral("This is the sum of (") : QStringLiteral("This is sum of (")) + d.C
                + QStringLiteral(") and (") + d.D + QStringLiteral(").") + kLineBreak
                + QStringLiteral("Is it the same as the Middle Term on the left hand side of the equation?"),
            true);
        sum->setText(d.E);
    } else if (sum->text() == kUnrevealed && sum->visible()) {
        say(kCompleteFirst, false);
    }
}

void TrialFactorChecker::sumExit(Side s)
{
    st(kInfo)->setText(QString());
    const DiagramTexts& d = diagram(s);
    // Once the products are revealed, leaving the sum writes the row labels: for x = "2x" and A =
    // "+3" the upper label becomes "Factor:  (2x +3) -->".
    if (d.productsRevealed()) {
        const Roles& r = roles(s);
        st(r.upperLabel)->setText(QStringLiteral("Factor:  (") + d.x + QStringLiteral(" ") + d.A + QStringLiteral(") -->"));
        st(r.lowerLabel)->setText(QStringLiteral("Factor:  (") + d.y + QStringLiteral(" ") + d.B + QStringLiteral(") -->"));
    }
    // Hides both rectangles, since sumEnter may have used either of them.
    clearBar(true, true);
}

void TrialFactorChecker::firstTermEnter(Side s)
{
    const DiagramTexts& d = diagram(s);
    // Stays silent until the first column's lower cell holds text.
    if (!st(roles(s).firstLower)->text().isEmpty())
        say(QStringLiteral("This is the product of ") + d.x + QStringLiteral(" and ") + d.y + QStringLiteral("."), false);
}

void TrialFactorChecker::lastTermEnter(Side s)
{
    const DiagramTexts& d = diagram(s);
    if (!st(roles(s).lowerFactor)->text().isEmpty())
        say(QStringLiteral("This is the product of (") + d.A + QStringLiteral(") and (") + d.B + QStringLiteral(")."), false);
}

void TrialFactorChecker::addEnter(Side s)
{
    const DiagramTexts& d = diagram(s);
    // Three cases: with both products seen the bar gives the addition hint; with a pair loaded but
    // a product still hidden it asks for the working; with no pair in the left diagram it says
    // nothing.
    if (d.productsRevealed())
        say(QStringLiteral("Add the two terms (") + d.C + QStringLiteral(") and (") + d.D + QStringLiteral(") to get the Middle Term."), false);
    else if (!st(roles(Side::Left).upperFactor)->text().isEmpty())
        say(QStringLiteral("Please place mouse pointer on each '?' above the horizontal line to complete the working before checking here."), false);
}

void TrialFactorChecker::middleFootEnter(Side s)
{
    // A hidden sum cell may still hold a sum revealed under an earlier choice: it does not count.
    StaticText* sum = st(roles(s).sum);
    if (!sum->visible()) return;
    // Any text other than "   ?" counts as revealed.
    if (sum->text() != kUnrevealed)
        say(QStringLiteral("Is the above term the same as the Middle Term on the left hand side of the equation?") + kLineBreak
                + QStringLiteral("If it is, then the factors are correct."),
            true);
    else
        say(kCompleteFirst, false);
}

// ---- choosing ----

ControlDef TrialFactorChecker::option(ControlDef row, std::function<void()> choose)
{
    // The name is copied because the handlers outlive row; each hover looks the radio button up
    // again by that name.
    const QString n = row.name;
    return row.onAction(std::move(choose))
        .onMouseEnter([this, n] {
            auto* rb = w_->ctl<RadioButton>(n);
            // Prompts only over an option that is neither selected nor disabled.
            if (!rb->value() && rb->enabled()) say(QStringLiteral("Click to select."), false);
        })
        .onMouseExit([this] { clearBar(true, false); });
}

void TrialFactorChecker::resetCheck()
{
    w_->control(setup_.retryNote)->setVisible(false);
    w_->control(setup_.continueButton)->setVisible(false);
    st(kPrompt)->setText(kCheckPrompt);
    // With all four flags zeroed, the products must be pointed at again before any sum unlocks,
    // even if their cells still show values.
    left.upperFlag = left.lowerFlag = right.upperFlag = right.lowerFlag = 0;
    for (Side s : {Side::Left, Side::Right}) {
        const Roles& r = roles(s);
        st(r.upperLabel)->setText(QString());
        st(r.lowerLabel)->setText(QString());
        // Shows each first term's raised 2 again.
        w_->control(r.firstTermRaised)->setVisible(true);
    }
    clearBar(true, false);
    // Hides every control listed in setup_.solution.
    setShown(w_, setup_.solution, false);
}

void TrialFactorChecker::setLabelColours(const QColor& heads, const QColor& firstTermFeet)
{
    for (Side s : {Side::Left, Side::Right}) {
        const Roles& r = roles(s);
        for (const QString& n : {r.multiply, r.add, r.lastFoot, r.middleFoot}) st(n)->setTextColor(heads);
        // An invalid colour, such as the one choosePair passes, leaves the First Term feet as they
        // were.
        if (firstTermFeet.isValid()) st(r.firstFoot)->setTextColor(firstTermFeet);
    }
}

void TrialFactorChecker::loadDiagram(Side s, const Pair& p)
{
    DiagramTexts& d = diagram(s);
    // Stores the pair's texts for the hover messages, fills the factor and last-term cells, and
    // shows the product and sum cells as "   ?". The flags are left to resetCheck, which
    // choosePair calls first.
    d.A = p.A; d.B = p.B; d.C = p.C; d.D = p.D; d.E = p.E;
    const Roles& r = roles(s);
    st(r.upperFactor)->setText(p.A);
    st(r.lowerFactor)->setText(p.B);
    st(r.lastTerm)->setText(p.lastTerm);
    for (const QString& n : {r.upperProduct, r.lowerProduct, r.sum}) {
        w_->control(n)->setVisible(true);
        st(n)->setText(kUnrevealed);
    }
}

void TrialFactorChecker::choosePair(const QString& chosen, const QStringList& group, const Pair& l, const Pair& r,
                                    const QString& instruction)
{
    // Every option in the group except the chosen one is cleared by hand. After that, resetCheck
    // and loadDiagram rebuild the page.
    for (const QString& n : group)
        if (n != chosen) w_->ctl<RadioButton>(n)->setValue(false);
    resetCheck();
    loadDiagram(Side::Left, l);
    loadDiagram(Side::Right, r);
    setLabelColours(setup_.activeLabels, QColor());
    // An empty instruction keeps the instruction line's current text.
    if (!instruction.isEmpty()) st(setup_.instructionLine)->setText(instruction);
}

void TrialFactorChecker::chooseFirstColumn(const QString& upper, const QString& lower, const QString& firstTerm,
                                           const QString& instruction)
{
    resetCheck();
    for (Side s : {Side::Left, Side::Right}) {
        DiagramTexts& d = diagram(s);
        d.x = upper; d.y = lower; d.z = firstTerm;
        const Roles& r = roles(s);
        st(r.firstUpper)->setText(upper);
        st(r.firstLower)->setText(lower);
        st(r.firstTerm)->setText(firstTerm);
        // Emptying the factor cells makes pairChosen false, which holds judge at Hold 0n until a
        // pair is chosen.
        for (const QString& n : {r.upperFactor, r.lowerFactor, r.lastTerm}) st(n)->setText(QString());
        // Hidden, not reset: a revealed value stays in the cell until the next pair.
        for (const QString& n : {r.upperProduct, r.lowerProduct, r.sum}) w_->control(n)->setVisible(false);
    }
    // Heads and feet turn grey and the First Term feet blue, while only the first column is being
    // worked.
    setLabelColours(kGrey, kBlue);
    st(setup_.instructionLine)->setText(instruction);
}

// ---- Check pad ----

ControlDef TrialFactorChecker::pad(ControlDef row)
{
    // Entering the pad runs judge and leaving it runs rest. Each hover builds the verdict again
    // from the cells' current texts.
    return row.onMouseEnter([this] { judge(); }).onMouseExit([this] { rest(); });
}

// Empty after chooseFirstColumn; loadDiagram fills it from the pair's B.
bool TrialFactorChecker::pairChosen() const { return !st(roles(Side::Left).lowerFactor)->text().isEmpty(); }

bool TrialFactorChecker::correct() const
{
    // Only one diagram is compared, so the other sum may still be unrevealed. A sum shows
    // middleTerm only after sumEnter has written E into it, so that middle term must have been
    // revealed first.
    return pairChosen() && st(roles(setup_.correctSide).sum)->text() == setup_.middleTerm;
}

void TrialFactorChecker::judge()
{
    auto* padRect = w_->ctl<RectangleControl>(kPad);
    StaticText* label = st(kPadLabel);
    // Read whether or not the cells are visible; every use of it is also gated by pairChosen.
    const bool bothRevealed = st(roles(Side::Left).sum)->text() != kUnrevealed && st(roles(Side::Right).sum)->text() != kUnrevealed;
    // Verdicts in priority order. Wrong needs both sums revealed with the correct side's sum not
    // equal to middleTerm. Wait covers a chosen pair with working still to do. Hold 0n, using
    // setup_.holdOn's message, means no pair is chosen.
    if (correct()) {
        say(setup_.correctFirstLine + kLineBreak
                + QStringLiteral("First Term, Last Term and Middle Term on the left hand side of the equation."),
            true);
        // Frames the equation's middle term and the matching sum so they can be compared; rest
        // hides the frames again.
        setShown(w_, {kMiddleFrame, roles(setup_.correctSide).sumFrame}, true);
        padRect->setFillColor(QColor(153, 255, 46));
        label->setText(QStringLiteral("Correct"));
    } else if (pairChosen() && bothRevealed) {
        say(QStringLiteral("The factors are wrong because the Middle Terms (") + left.E + QStringLiteral(") and (") + right.E
                + QStringLiteral(") are different from (") + setup_.middleTerm
                + QStringLiteral("), the Middle Term on the left hand side of the equation."),
            true);
        setShown(w_, {kMiddleFrame, roles(Side::Left).sumFrame, roles(Side::Right).sumFrame}, true);
        padRect->setFillColor(QColor(255, 142, 190));
        label->setText(QStringLiteral("Wrong"));
        // The retry note stays up until resetCheck, because rest does not hide it.
        w_->control(setup_.retryNote)->setVisible(true);
    } else if (pairChosen()) {
        say(QStringLiteral("Please place mouse pointer on each blue '?' to complete the working before checking here."), false);
        padRect->setFillColor(QColor(255, 199, 10));
        label->setText(QStringLiteral("Wait"));
    } else {
        const auto [message, twoLines] = setup_.holdOn();
        say(message, twoLines);
        padRect->setFillColor(QColor(255, 0, 0));
        label->setText(QStringLiteral("Hold 0n"));
    }
}

void TrialFactorChecker::rest()
{
    st(kInfo)->setText(QString());
    setShown(w_, {kMiddleFrame, roles(Side::Left).sumFrame, roles(Side::Right).sumFrame, kTwoLine, kOneLine}, false);
    // Leaving the pad after a correct check offers Continue and the next prompt, but only while
    // setup_.firstSolutionLine is still hidden.
    if (correct() && !w_->control(setup_.firstSolutionLine)->visible()) {
        w_->control(setup_.continueButton)->setVisible(true);
        st(kPrompt)->setText(kNextPrompt);
    }
    // The pad goes back to the lesson's rest fill and the "Check" label.
    w_->ctl<RectangleControl>(kPad)->setFillColor(setup_.restFill);
    st(kPadLabel)->setText(QStringLiteral("Check"));
}

} // namespace vx::lesson
