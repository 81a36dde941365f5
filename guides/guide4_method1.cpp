// Method 1 of the square-root guide: the constant moved over, the divisor,
// x = ±√(−c ÷ a) with its bar, and both roots.
#include "app/window1.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "guides/guide4.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"

using guide::Checked;
using guide::Press;
namespace colour = guide::colour;

namespace {
// Shared by the constant and divisor steps for their wrong and right replies.
const QString WrongTryAgain = QStringLiteral("Oh no! Your answer is wrong. Please try again.");
const QString YesRight = QStringLiteral("Yes! That's the right answer!");
} // namespace

// One number in one field, compared as typed: the constant and divisor steps.
// Wrong answers are told in the green of the right ones.

void Guide4::PushButton1_Action()
{
    const int n = Module1.N;
    // Any red from an earlier wrong try is cleared before the new text is judged.
    EditField3->setTextColor(colour::Black);
    // An empty field only gets a prompt, in blue, and does not mark the guide as used.
    if (EditField3->text().isEmpty()) {
        guide::say(StaticText13, QStringLiteral("Please key in your answer."), colour::PromptBlue);
        return;
    }
    // Set on every judged answer, whether right or wrong.
    Module1.GuideUse = 1;
    // The expected text is −C as vx::Str writes it; for 2x² − 18 = 0 that is 18.
    if (!vx::TextEq(EditField3->text(), vx::Str(-double(Module1.C[n])))) {
        guide::say(StaticText13, WrongTryAgain, colour::RightGreen);
        EditField3->setTextColor(colour::Red);
        EditField3->setFocus();
        return;
    }
    guide::say(StaticText13, QStringLiteral("Good! That's the right answer!"), colour::RightGreen);
    EditField3->setBackColor(colour::Accepted);
    EditField3->setReadOnly(true);
    // With A equal to 1 there is nothing to divide by, so the divisor row is skipped and x² − 9 =
    // 0 goes straight to the square-root line.
    if (Module1.A[n] == 1) {
        guide::say(StaticText13, YesRight);
        guide::say(Warning, QStringLiteral("Now key in the final answers."));
        rootRowReveal();
    } else {
        guide::showAll({StaticText19, StaticText26, StaticText27});
        // The division shows the accepted constant with a placeholder until the divisor is right.
        StaticText45->setText(EditField3->text() + QStringLiteral(" ÷ ..."));
        StaticText45->setVisible(true);
        EditField5->setVisible(true);
        EditField5->setFocus();
        PushButton2->setVisible(true);
    }
    PushButton1->setVisible(false);
}

void Guide4::PushButton2_Action()
{
    const int n = Module1.N;
    EditField5->setTextColor(colour::Black);
    const QString divisor = EditField5->text();
    if (divisor.isEmpty()) {
        guide::say(StaticText13, QStringLiteral("Please key in your answer."), colour::PromptBlue);
        return;
    }
    // The divisor must match A as vx::Str writes it.
    if (!vx::TextEq(divisor, vx::Str(Module1.A[n]))) {
        guide::say(StaticText13, WrongTryAgain, colour::RightGreen);
        EditField5->setTextColor(colour::Red);
        EditField5->setFocus();
        return;
    }
    guide::say(StaticText13, YesRight, colour::RightGreen);
    guide::say(Warning, QStringLiteral("Please key in the final answers."));
    // Hidden with the focus, the field would hand it on to another step's field.
    clearFocus();
    EditField5->setVisible(false);
    // A negative divisor is bracketed, so for −2x² + 8 = 0 the line reads -8 ÷ (-2).
    const QString shown = vx::Val(divisor) < 0 ? QStringLiteral("(") + divisor + QStringLiteral(")") : divisor;
    StaticText45->setText(EditField3->text() + QStringLiteral(" ÷ ") + shown);
    rootRowReveal();
    PushButton2->setVisible(false);
}

// Reached from the constant step when A is 1 and from the divisor step otherwise. The root bar is
// stretched from its left end by the drawn width of DeterS, so it covers the whole radicand.
void Guide4::rootRowReveal()
{
    guide::showAll({StaticText28, StaticText32, StaticText34});
    StaticText31->setText(DeterS);
    StaticText31->setVisible(true);
    HL = vx::wholeWidth(DeterS, vx::ReducedEquation);
    Line1->setX2(Line1->x1() + HL);
    Line1->setVisible(true);
    guide::showAll({StaticText29, StaticText33, StaticText35, EditField4, EditField6});
    EditField4->setFocus();
    PushButton6->setVisible(true);
}

// Method 1's roots are compared with the texts the opening worked out.
void Guide4::PushButton6_Action() { checkRoots({{EditField4, SpA1s}, {EditField6, SpA2s}}, StaticText36, PushButton6); }

// Needs at least two fields, because fields[0] and fields[1] are both read. guide::judge decides
// between prompting, marking wrong and accepting.
void Guide4::checkRoots(const std::vector<guide::Checked>& fields, vx::StaticText* answerLabel, vx::PushButton* ok)
{
    for (const Checked& c : fields) c.field->setTextColor(colour::Black);
    const Press press = guide::judge(fields);
    if (press == Press::Prompt) {
        guide::say(StaticText13, QStringLiteral("Please key in your answers."), colour::PromptBlue);
        fields[0].field->setFocus();
        return;
    }
    if (press == Press::Wrong) {
        // Separates the case where both answers are wrong from the case where one is; markWrong
        // then shows the wrong ones in red.
        const bool noneRight = !guide::isRight(fields[0]) && !guide::isRight(fields[1]);
        guide::say(StaticText13, noneRight ? QStringLiteral("Oh no, both answers are wrong. Please check carefully.")
                                           : QStringLiteral("The wrong answer is in red. Please correct it."));
        guide::markWrong(fields);
        return;
    }
    guide::say(StaticText13, QStringLiteral("Good! You've got them right! Click 'Done'."), colour::RightGreen);
    guide::accept(fields, true);
    answerLabel->setVisible(true);
    CButton->setCaption(QStringLiteral("Done"));
    // The roots as typed; when both methods are finished the last one's stand.
    Window1* practice = Window1::instance();
    practice->Answer1->setText(fields[0].field->text());
    practice->Answer2->setText(fields[1].field->text());
    // The OK button is hidden and the warning cleared, so the finished step offers nothing more to
    // press; clearFocus keeps the focus out of the locked fields.
    ok->setVisible(false);
    guide::say(Warning, QString());
    clearFocus();
}
