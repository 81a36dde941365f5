// Method 2 of the square-root guide: rearrange, the two terms as squares,
// the two factors in either order, and the root of each factor.
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "guides/guide4.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"
#include <cmath>

using guide::Checked;
using guide::Press;
namespace colour = guide::colour;

namespace {
// The letter of the current sum, taken from Module1.V at index Module1.N; both the square-root
// check and the factor rewrite use it.
QString letter() { return Module1.V[Module1.N]; }
} // namespace

// Checks the rearranged equation typed in EditField9. Once it is right, this opens the square-root
// row (EditField12, EditField13 and PushButton3) and draws the reduced equation Eq2 on Canvas4.
void Guide4::PushButton7_Action()
{
    // Only the common factor brings this step: its one hint names the factor.
    const QString hint = QStringLiteral("Divide both sides of the equation by ") + vx::Str(Module1.Cf) + QStringLiteral(".");
    // A false return means checkRearranged has already written the prompt, or the wrong message
    // and hint, so nothing below runs. The hint given here replaces rearrangeHint(n).
    if (!guide::checkRearranged({EditField9, PushButton7, StaticText13, Warning}, Module1.N, hint)) return;
    EditField9->setVisible(false);
    guide::say(StaticText13, QStringLiteral("Good! You've got it right!"), colour::RightGreen);
    EditField9->setTextColor(colour::Black);
    EditField9->setReadOnly(true);
    guide::showAll({EditField12, EditField13});
    EditField12->setFocus();
    PushButton3->setVisible(true);
    PushButton7->setVisible(false);
    guide::showAll({StaticText17, StaticText18, StaticText21, StaticText22, StaticText41});
    StaticText39->setVisible(false);
    Canvas1->setVisible(false);
    // Drawn once, ending at the canvas's right edge; the canvas keeps it over repaints.
    auto drawing = Canvas4->graphics();
    // Right-aligns the drawing at x 249: an equation 100 wide starts at x 149.
    const int x = 249 - vx::wholeWidth(drawing->g(), Module1.Eq2, vx::ReducedEquation);
    vx::drawEquation(drawing->g(), Module1.Eq2, x, 17, Module1.dist2, vx::ReducedEquation);
}

void Guide4::PushButton3_Action()
{
    const QString v = letter();
    // The expected texts follow from the coefficients. With Ac 4, Cc -9 and letter x, EditField12
    // must read "2x" and EditField13 "3". With Ac 1 the first is the bare letter. The fields are
    // compared only in this order.
    const QString first = Module1.Ac == 1 ? v : vx::guideNumber(std::sqrt(Module1.Ac)) + v;
    const std::vector<Checked> fields{{EditField12, first}, {EditField13, vx::guideNumber(std::sqrt(-Module1.Cc))}};
    // Earlier red marks are cleared first, so a press that only prompts leaves both fields black.
    for (const Checked& c : fields) c.field->setTextColor(colour::Black);
    const Press press = guide::judge(fields);
    if (press == Press::Prompt) {
        guide::say(StaticText13, QStringLiteral("Please key in your answers."), colour::PromptBlue);
        EditField12->setFocus();
    } else {
        // The guide is marked as used on any press with text, right or wrong, but not on a prompt.
        Module1.GuideUse = 1;
        if (press == Press::Right) {
            guide::say(StaticText13, QStringLiteral("Excellent! You've got both of them correct!"), colour::RightGreen);
            guide::accept(fields, true);
            guide::showAll({StaticText23, StaticText25, StaticText46, EditField1, EditField10, PushButton4});
            PushButton3->setVisible(false);
            EditField1->setFocus();
        } else {
            guide::markWrong(fields);
            // This is read after markWrong has coloured each field, so the plural message is
            // chosen only when neither field matches.
            const bool bothRed = EditField12->textColor() == colour::Red && EditField13->textColor() == colour::Red;
            guide::say(StaticText13, bothRed ? QStringLiteral("Sorry, try again. The wrong answers are in red.")
                                             : QStringLiteral("Sorry, try again. The wrong answer is in red."));
        }
    }
    PushButton3->setDefault(false);
}

// Checks the two factors, which may be typed in either order. Each field is first rewritten in
// place to the standard spacing, then compared with An1[0] and An2[0].
void Guide4::PushButton4_Action()
{
    for (vx::EditField* f : {EditField1, EditField10}) f->setText(guide::rearranged(f->text(), letter()));
    for (vx::EditField* f : {EditField1, EditField10}) f->setTextColor(colour::Black);
    const QString t1 = EditField1->text(), t2 = EditField10->text();
    const QString e1 = Module1.An1[0], e2 = Module1.An2[0];
    const auto expected = [&](const QString& t) { return vx::TextEq(t, e1) || vx::TextEq(t, e2); };
    // Only both fields empty is a prompt. A single empty field falls through to the wrong branch,
    // where it gets a "?".
    if (t1.isEmpty() && t2.isEmpty()) {
        guide::say(StaticText13, QStringLiteral("Please key in your answers."), colour::PromptRed);
        EditField1->setFocus();
    } else if ((vx::TextEq(t1, e1) && vx::TextEq(t2, e2)) || (vx::TextEq(t1, e2) && vx::TextEq(t2, e1))) {
        guide::say(StaticText13, QStringLiteral("Good! You've got both of them right!"), colour::RightGreen);
        guide::say(Warning, QStringLiteral("Please key in the final answers."));
        guide::accept({{EditField1, t1}, {EditField10, t2}}, true);
        // The factors are shown in the order typed; factorRoots later reads EditField1 to order
        // the roots to match.
        StaticText7->setText(t1);
        StaticText15->setText(t2);
        guide::showAll({StaticText2, StaticText7, StaticText8, StaticText14, StaticText15, StaticText11, StaticText12,
                        StaticText5, EditField2, EditField7});
        PushButton4->setVisible(false);
        PushButton8->setVisible(true);
        EditField2->setFocus();
    } else {
        // The field that matches neither factor, or the second when the first does.
        std::vector<Checked> wrong;
        // The expected text in this list is empty, so an empty field would equal it and be
        // coloured black; the "?" written first makes every listed field red. If both fields hold
        // the same factor, the first one counts as matching and only EditField10 is marked.
        if (expected(t1)) wrong = {{EditField10, QString()}};
        else if (expected(t2)) wrong = {{EditField1, QString()}};
        else wrong = {{EditField1, QString()}, {EditField10, QString()}};
        for (const Checked& c : wrong)
            if (c.field->text().isEmpty()) c.field->setText(QStringLiteral("?"));
        guide::markWrong(wrong);
    }
    PushButton4->setDefault(false);
}

// Computes the root of each factor from Module1 values: with d1 3 and Aa[n] 2 the first is -1.5.
// The pair is returned in screen order, swapped whenever EditField1 does not hold An1[0].
std::pair<QString, QString> Guide4::factorRoots() const
{
    const int n = Module1.N;
    const double first = -Module1.d1 / double(Module1.Aa[n]);
    const double second = -Module1.ex1 / Module1.Abx;
    // Each root field belongs to the factor written above it.
    if (vx::TextEq(EditField1->text(), Module1.An1[0])) return {vx::guideRootText(first), vx::guideRootText(second)};
    return {vx::guideRootText(second), vx::guideRootText(first)};
}

// Checks the final answers through checkRoots, giving each root field the root that factorRoots
// placed in its position.
void Guide4::PushButton8_Action()
{
    const auto [r1, r2] = factorRoots();
    checkRoots({{EditField2, r1}, {EditField7, r2}}, StaticText20, PushButton8);
}
