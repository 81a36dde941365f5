// The formula guide's steps: rearrange, coefficients, substitution,
// evaluation and roots; the entry fields' filters; the numerators; the exit.
#include "app/window1.h"
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "engine/sumrules.h"
#include "guides/fieldfilter.h"
#include "guides/guide2.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"
#include <cmath>

using guide::Checked;
using guide::Press;
namespace colour = guide::colour;

namespace {

// The shared prompt of the check for a press with no input, used by the coefficient, substitution
// and evaluation steps.
const QString AnswersThenContinue = QStringLiteral("Please key in the answers then click 'Continue'.");
const QString AllCorrect = QStringLiteral("Excellent! All your answers are correct!");

} // namespace

// ---- Field filters: each field's rule and step button ----

bool Guide2::field_KeyDown(vx::EditField* f, const QString& key)
{
    using guide::numberField;
    // Each field gets its rule and its step button from its row. The filter reports to the
    // feedback line and to the warning line.
    guide::FieldRule rule;
    vx::PushButton* step = nullptr;
    if (f == EditField8) {
        rule = guide::rearrangeField();
        step = PushButton5;
    } else if (f == EditField10 || f == EditField1 || f == EditField2) {
        rule = numberField(QStringLiteral("Please key in the three numbers."));
        step = PushButton4;
    } else if (f == EditField6 || f == EditField5 || f == EditField4 || f == EditField3 || f == EditField7) {
        rule = numberField(QStringLiteral("Please key in the five numbers."));
        // The five-number row clears its prompt warning, so its rule gives only the prompt text
        // above.
        rule.promptWarning = QString();
        step = PushButton1;
    } else if (f == EditField9 || f == EditField11 || f == EditField12) {
        // b² − 4ac of a sum that reaches a guide is never negative.
        rule = numberField(QStringLiteral("Please key in the numbers and click 'Continue'."), f != EditField11);
        step = PushButton2;
    } else {
        // Only EditField13 and EditField14 reach this branch. Their rule carries the sum's own
        // two-decimal warning.
        rule = guide::rootField(QStringLiteral("Please key in the final answers."), guide::twoDecimalWarning(Module1.N));
        step = PushButton3;
    }
    return guide::filterKey({f, step, StaticText13, Warning}, rule, key);
}

void Guide2::field_TextChange(vx::EditField* f)
{
    // The substitution fields fall through to PushButton1. The step must match the one chosen in
    // field_KeyDown, so that both handlers act on the same button.
    vx::PushButton* step = f == EditField8 ? PushButton5
        : (f == EditField10 || f == EditField1 || f == EditField2) ? PushButton4
        : (f == EditField9 || f == EditField11 || f == EditField12) ? PushButton2
        : (f == EditField13 || f == EditField14) ? PushButton3
        : PushButton1;
    // Only the rearrange field needs its own rule for text changes. Every other field is filtered
    // with a default rule.
    const guide::FieldRule rule = f == EditField8 ? guide::rearrangeField() : guide::FieldRule{};
    guide::filterText({f, step, StaticText13, Warning}, rule);
}

// ---- Rearrange ----

void Guide2::PushButton5_Action()
{
    // A failed check leaves the rearrange row as it is. checkRearranged gets the same field, step
    // and message controls, so it can mark them itself.
    if (!guide::checkRearranged({EditField8, PushButton5, StaticText13, Warning}, Module1.N)) return;
    EditField8->setVisible(false);
    guide::say(StaticText13, QStringLiteral("Good! You've got it right!"), colour::RightGreen);
    guide::showAll({StaticText4, StaticText5, StaticText6});
    EditField8->setReadOnly(true);
    guide::showAll({EditField10, EditField1, EditField2});
    EditField10->setFocus();
    PushButton4->setVisible(true);
    guide::say(Warning, QStringLiteral("Please enter the values of a, b and c."));
    PushButton5->setVisible(false);
    EditField8->setText(QString());
    StaticText3->setText(QString());
    Canvas4->setVisible(false);
    // Drawn once; the canvas keeps it over repaints.
    vx::drawEquation(Canvas3->graphics()->g(), Module1.Eq2, 0, 17, Module1.dist2, vx::ReducedEquation);
}

// ---- Coefficients ----

void Guide2::PushButton4_Action()
{
    // The expected values go through guideNumber, the same text form in which the pupil's entries
    // are compared.
    const std::vector<Checked> fields{
        {EditField10, vx::guideNumber(Module1.Ac)},
        {EditField1, vx::guideNumber(Module1.Bc)},
        {EditField2, vx::guideNumber(Module1.Cc)},
    };
    const Press press = guide::check(fields, StaticText13, AnswersThenContinue,
        QStringLiteral("Sorry, but you did not get all correct. Any answer in red needs correction."));
    // A press with no input returns before GuideUse is set, so GuideUse becomes 1 only once a, b
    // and c have been tried, whether rightly or wrongly.
    if (press == Press::Prompt) return;
    Module1.GuideUse = 1;
    if (press == Press::Wrong) return;
    guide::say(StaticText13, QStringLiteral("Excellent! All three answers are correct!"));
    guide::say(Warning, QStringLiteral("Please key in the 5 numbers then click 'Continue'."));
    guide::accept(fields, false);
    guide::showAll({StaticText7, Line3, Line4, StaticText17, StaticText18, StaticText15, StaticText20, StaticText14, StaticText8,
                   EditField3, EditField4, EditField5, EditField6, EditField7});
    EditField6->setFocus();
    PushButton4->setVisible(false);
    PushButton1->setVisible(true);
}

// ---- Substitution ----

void Guide2::PushButton1_Action()
{
    const QString a = vx::guideNumber(Module1.Ac), b = vx::guideNumber(Module1.Bc), c = vx::guideNumber(Module1.Cc);
    // The order follows the formula's places: b of −b, b of b², a and c of 4ac, and a of 2a.
    const std::vector<Checked> fields{{EditField6, b}, {EditField5, b}, {EditField4, a}, {EditField3, c}, {EditField7, a}};
    const Press press = guide::check(fields, StaticText13, AnswersThenContinue,
        QStringLiteral("Oh no! Not all numbers are correct. Any answer in red needs correction."));
    if (press != Press::Right) return;
    guide::say(StaticText13, AllCorrect);
    guide::say(Warning, QStringLiteral("Now calculate and key in the values."));
    guide::accept(fields, true);
    // A keyed sum with large coefficients can have more digits than the field's usual 12.
    EditField11->setLimitText(std::max(EditField11->limitText(), int(vx::discriminantText().size())));
    guide::showAll({StaticText28, Line7, Line8, StaticText9, EditField9, EditField11, EditField12, PushButton2});
    PushButton1->setVisible(false);
    EditField9->setFocus();
}

// ---- Evaluation ----

void Guide2::PushButton2_Action()
{
    // Dets is refreshed on every press. The numerator canvases read it, and they show only after a
    // right press.
    Dets = vx::discriminantText();
    const QString twoA = vx::guideNumber(2 * Module1.Ac);
    const std::vector<Checked> fields{{EditField9, vx::guideNumber(-Module1.Bc)}, {EditField11, Dets}, {EditField12, twoA}};
    const Press press = guide::check(fields, StaticText13, AnswersThenContinue,
        QStringLiteral("Sorry, any answer in red is wrong and needs to be corrected."));
    // Psst grows only for a wrong discriminant. For a discriminant of nine or more characters, the
    // second and third wrong entries give the calculator nudge, and the fourth and later ones give
    // the value itself.
    if (press == Press::Wrong) {
        // The mark the check leaves in an empty field is wrong too.
        if (!guide::isRight(fields[1])) ++Psst;
        // Long discriminants: first a nudge to the calculator, then the value.
        if (Dets.size() > 8 && Psst > 3)
            guide::say(Warning, QStringLiteral("OK, here it is. The value of (b^2 - 4ac) is ") + Dets + QStringLiteral("."));
        else if (Dets.size() > 8 && Psst > 1)
            guide::say(Warning, QStringLiteral("Psst... Use the calculator in the computer for more digits."));
    }
    if (press != Press::Right) return;
    guide::say(StaticText13, AllCorrect);
    guide::say(Warning, QStringLiteral("Now calculate the final answers."));
    guide::accept(fields, true);
    guide::showAll({StaticText32, StaticText10, Canvas2, Canvas5});
    // The denominators under both numerators are the checked 2a text.
    StaticText38->setText(twoA);
    StaticText43->setText(twoA);
    guide::showAll({StaticText38, StaticText43, StaticText11});
    // The root bar is widened to the discriminant's drawn width plus 2 pixels, from its fixed left
    // end.
    Line8->setX2(Line8->x1() + vx::wholeWidth(Dets, vx::ReducedEquation) + 2);
    guide::showAll({EditField13, EditField14, StaticText16});
    EditField13->setFocus();
    PushButton3->setVisible(true);
    PushButton2->setVisible(false);
    // Repaints the window so that Canvas2 and Canvas5 draw with the new Dets.
    update();
}

// ---- Roots ----

void Guide2::PushButton3_Action()
{
    // The roots are computed from the sum's simplified discriminant, not from the pupil's text. r1
    // takes "+" and r2 takes "−", matching EditField13 and EditField14.
    const double s = std::sqrt(sumrules::simplifiedDiscriminant());
    const double r1 = (-Module1.Bc + s) / (2 * Module1.Ac);
    const double r2 = (-Module1.Bc - s) / (2 * Module1.Ac);
    const std::vector<Checked> fields{{EditField13, vx::guideRootText(r1)}, {EditField14, vx::guideRootText(r2)}};
    // Found before the check, so the message can tell a wholly wrong pair from one wrong answer.
    const bool noneRight = !guide::isRight(fields[0]) && !guide::isRight(fields[1]);
    const Press press = guide::check(fields, StaticText13, QStringLiteral("Please key in the two answers then click OK."),
        noneRight ? QStringLiteral("Oh no, both answers are wrong. Please check carefully.")
                  : QStringLiteral("The answer in red is wrong. Please correct it."));
    if (press != Press::Right) return;
    guide::say(StaticText13, QStringLiteral("Good! Both your answers are correct! Click 'Done'."));
    guide::say(Warning, QString());
    guide::accept(fields, true);
    StaticText12->setVisible(true);
    CButton->setCaption(QStringLiteral("Done"));
    clearFocus();
    // The pupil's checked texts go back to the practice window's two answer fields, and the exit
    // button is renamed "Done".
    Window1* practice = Window1::instance();
    practice->Answer1->setText(EditField13->text());
    practice->Answer2->setText(EditField14->text());
    PushButton3->setVisible(false);
}

// The exit goes through the shared guide exit, which is given this window and the exit button.
void Guide2::CButton_Action() { guide::exitGuide(this, CButton); }

// ---- Numerators: −b ± √D, centred over the denominator ----

void Guide2::drawNumerator(vx::Graphics& g, const QString& sign)
{
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 16;
    g.Bold = true;
    const QString front = vx::guideNumber(-Module1.Bc) + sign;
    const QString all = front + Dets;
    const double width = g.StringWidth(all);
    // Centres the text in the 185-pixel canvas. Example: a width of 100 gives x0 = 42.
    const int x0 = int((185 - width) / 2);
    // xs to xe spans the discriminant alone, which sets the length of the root bar drawn at the
    // top edge.
    const int xs = x0 + int(g.StringWidth(front));
    const int xe = xs + int(g.StringWidth(Dets));
    // The text's baseline is at 17. The fraction bar at 20 reaches 2 pixels past the text on each
    // side.
    g.DrawString(all, x0, 17);
    g.PenWidth = 2;
    g.DrawLine(xs, 1, xe, 1);
    g.DrawLine(x0 - 2, 20, x0 + width + 2, 20);
}

// The root sign is part of the sign text, so it is drawn just before Dets, under the start of the
// bar.
void Guide2::Canvas2_Paint(vx::Graphics& g) { drawNumerator(g, QStringLiteral(" + √")); }
void Guide2::Canvas5_Paint(vx::Graphics& g) { drawNumerator(g, QStringLiteral(" - √")); }
