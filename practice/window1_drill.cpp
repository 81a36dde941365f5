// The practice drill: starting, showing and marking sums, and the sum clock.
#include "practice/drill.h"
#include "app/window1.h"
#include "engine/equationdisplay.h"
#include "engine/sumrules.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include <array>

namespace {

double rnd() { return vx::services().rnd(); }

// Type labels and buttons in the order of the level codes 1 to 5.
std::array<vx::StaticText*, 5> typeLabels(Window1& w)
{
    // Index k here and in typeButtons name the same level, code k+1, so lockSetUp can light the
    // label of the button it finds pressed.
    return {w.StaticText7, w.StaticText8, w.StaticText9, w.StaticText10, w.StaticText18};
}

std::array<vx::RadioButton*, 5> typeButtons(Window1& w)
{
    return {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4, w.RadioButton5};
}

// From the first start on the set-up stays fixed and the labels speak of practice.
void lockSetUp(Window1& w)
{
    w.HelpButton->setCaption(QStringLiteral("Help Me"));
    w.StaticText6->setText(QStringLiteral("TYPE OF SUMS"));
    // All five labels go grey first; the loop below whitens only the first pressed button's label,
    // since break stops the search there.
    for (vx::StaticText* label : typeLabels(w)) label->setTextColor(QColor(200, 200, 200));
    const auto buttons = typeButtons(w);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        if (buttons[k]->value()) {
            typeLabels(w)[k]->setTextColor(QColor(255, 255, 255));
            break;
        }
    }
    for (vx::RadioButton* b : buttons) b->setEnabled(false);
    w.DateField->setEnabled(false);
    // The pupil's name is taken once, as the set-up locks, just before its field is disabled.
    Module1.Name = w.NameField->text();
    w.StartButton->setVisible(false);
    w.NameField->setEnabled(false);
    w.ClassField->setEnabled(false);
    w.Answer1->setEnabled(false);
    w.Answer2->setEnabled(false);
    w.StaticText5->setText(QStringLiteral("Name:"));
    w.Canvas1->setBackdrop(QString());
    w.PushButton1->setVisible(false);
}

// "Sums By User": the entry row takes over question N.
void showEntryRow(Window1& w)
{
    // Keyed sums use NQ 10, the same value as generated level 2 sums.
    Module1.NQ = 10;
    w.EquationNumber->setText(vx::Str(Module1.N));
    w.HelpButton->setEnabled(false);
    w.StaticText4->setVisible(false);
    for (vx::Control* c : std::initializer_list<vx::Control*>{w.EditField5, w.EditField2, w.StaticText23, w.EditField6,
                                                              w.StaticText22, w.EditField1, w.StaticText21})
        c->setVisible(true);
    w.EditField5->setFocus();
    w.EqButton->setVisible(true);
    w.Canvas1->setVisible(false);
    // These are the same defaults the LostFocus handlers put back when the letter, middle or
    // constant field is left empty.
    w.EditField1->setText(QStringLiteral("+"));
    w.EditField2->setText(QStringLiteral("x"));
    w.EditField5->setText(QString());
    w.EditField6->setText(QStringLiteral("+"));
    w.StaticText24->setVisible(true);
    // The answer row stays hidden until EqButton_Action accepts the keyed equation and opens it.
    for (vx::Control* c : std::initializer_list<vx::Control*>{w.Answer1, w.Answer2, w.StaticText11, w.StaticText16, w.StaticText19})
        c->setVisible(false);
    w.PopupMenu1->setEnabled(true);
    w.RorWStaticText->setTextColor(drill::KeyInWhite);
    w.RorWStaticText->setText(QStringLiteral("Please key in a quadratic equation."));
}

// The factor constants take their signs; the rest of the sum follows from them.
void signFactorConstants()
{
    Module1_t& m = Module1;
    // d1 and e1 each flip sign when their draw is below 0.5, and the draws stay in f and g.
    m.f = rnd();
    if (m.f < 0.5) m.d1 = -m.d1;
    m.g = rnd();
    if (m.g < 0.5) m.e1 = -m.e1;
}

void generateSum(Window1& w)
{
    Module1_t& m = Module1;
    w.StaticText4->setVisible(true);
    // Sums are drawn again until sumrules::repeatsEarlierSum(N) returns false; each attempt first
    // runs the services' background task.
    do {
        vx::services().backgroundTask();
        switch (m.Level) {
        case 1:
            m.NQ = 12;
            m.Level1Sums();
            break;
        case 2:
            w.StaticText11->setVisible(true);
            m.NQ = 10;
            m.Level2Sums();
            break;
        case 3:
            w.StaticText11->setVisible(true);
            m.NQ = 8;
            m.Level3Sums();
            break;
        // Level 5 never reaches this switch, as StartButton_Action routes it to the entry row, so
        // the default serves level 4 and any other code.
        default:
            w.StaticText11->setVisible(true);
            m.NQ = 8;
            m.Level4Sums();
            break;
        }
        // Only level 4 sums skip the random signs and sumrules::finishFactorSum; every other level
        // reaching here gets both, signs first.
        if (m.Level != 4) {
            signFactorConstants();
            sumrules::finishFactorSum(m.N, m.Level);
        }
    } while (sumrules::repeatsEarlierSum(m.N));
}

void showSum(Window1& w)
{
    const int n = Module1.N;
    w.EquationNumber->setText(vx::Str(n));
    drill::drawSumNow(w);
    drill::openAnswerRow(w);
    w.GuideButton->setEnabled(true);
    drill::askForAnswers(w);
    // The clock starts only after the sum is drawn and the answer row opened; the root texts for
    // sum N are stored last.
    drill::startSumClock(w, QStringLiteral("0:00"));
    drill::storeRootTexts();
}

} // namespace

// ---- Shared with keyed sums ----

namespace drill {

void drawSum(vx::Graphics& g, int n, bool withTwo)
{
    // The equation goes at x 0, y 17, offset by dist1[n]; Canvas1_Paint passes withTwo false only
    // while N is 0, before any sum.
    vx::drawEquation(g, Module1.Eq[n], 0, 17, Module1.dist1[n], vx::ScreenEquation, withTwo);
}

void drawSumNow(Window1& w)
{
    auto drawing = w.Canvas1->graphics();
    drawSum(drawing->g(), Module1.N);
}

void openAnswerRow(Window1& w)
{
    for (vx::EditField* f : {w.Answer1, w.Answer2}) {
        f->setVisible(true);
        f->setEnabled(true);
    }
    w.OKButton->setVisible(true);
    w.StaticText15->setVisible(true);
    w.StaticText16->setVisible(true);
    w.StaticText19->setVisible(true);
}

void askForAnswers(Window1& w)
{
    w.RorWStaticText->setTextColor(PromptYellow);
    w.RorWStaticText->setText(QStringLiteral("Type in your answers."));
    w.Answer1->setFocus();
}

void startSumClock(Window1& w, const QString& clockText)
{
    w.TimerText->setText(clockText);
    // The start is kept as whole seconds, the tick count over 60 with its fraction dropped: 3725
    // ticks give s 62. Timer1_Action measures from it.
    Module1.s = int(vx::services().ticks() / 60);
    Module1.s1 = 0;
}

void storeRootTexts()
{
    Module1_t& m = Module1;
    // The root texts go both to the current Ans1s and Ans2s and to An1 and An2 at sum N, which the
    // printed report reads for each sum.
    m.Ans1s = vx::rootText(m.Ans1[m.N]);
    m.Ans2s = vx::rootText(m.Ans2[m.N]);
    m.An1[m.N] = m.Ans1s;
    m.An2[m.N] = m.Ans2s;
}

void repaintWindow(Window1& w) { w.Refresh(); }

} // namespace drill

// ---- Handlers ----

void Window1::StartButton_Action()
{
    Module1.MaxNo = 200;
    // Continue refuses a sum past the limit, so Start never meets it; checked
    // builds stop here if it does, others deal nothing rather than write past it.
    Q_ASSERT_X(Module1.N < Module1.MaxNo, "Window1::StartButton_Action", "a sum past the limit");
    if (Module1.N >= Module1.MaxNo) return;
    lockSetUp(*this);
    // N rises before anything is drawn, so the first sum is number 1 and QN records each sum's own
    // number.
    ++Module1.N;
    Module1.QN[Module1.N] = Module1.N;
    if (Module1.Level == 5) {
        showEntryRow(*this);
    } else {
        generateSum(*this);
        // The equation text is composed from the finished sum, with the method picked in
        // PopupMenu1, before it is shown.
        sumrules::composeEquation(Module1.N, Module1.Level, PopupMenu1->listIndex());
        showSum(*this);
    }
    // RFresh 1 asks Canvas1_Paint for one full window repaint.
    Module1.RFresh = 1;
}

void Window1::ContinueButton_Action()
{
    // At the limit no Start push happens, so N never passes MaxNo; the pupil is told to print
    // instead.
    if (Module1.N == Module1.MaxNo) {
        vx::services().beep();
        RorWStaticText->setText(QStringLiteral("Maximum number of sums reached. Please print report."));
        ContinueButton->setVisible(false);
    } else {
        PrintButton->setVisible(false);
        ContinueButton->setVisible(false);
        QuitButton->setVisible(false);
        StartButton->setEnabled(true);
        for (vx::EditField* f : {Answer1, Answer2}) {
            f->setReadOnly(false);
            f->setText(QString());
        }
        RorWStaticText->setText(QString());
        // The answer fields are cleared and made writable before Start is pushed, so the new sum
        // opens on an empty answer row.
        StartButton->Push();
        Module1.HelpUse = 0;
    }
    Module1.RFresh = 1;
}

void Window1::Canvas1_Paint(vx::Graphics& g)
{
    drill::drawSum(g, Module1.N, Module1.N != 0);
    // One full repaint per request: the paints it causes find the flag cleared.
    if (Module1.RFresh == 1) {
        Module1.RFresh = 0;
        drill::repaintWindow(*this);
    }
}

void Window1::Timer1_Action()
{
    Module1_t& m = Module1;
    // The clock stays still until a sum's start is recorded (s not 0), and while the OK button is
    // hidden.
    if (m.s == 0 || !OKButton->visible()) return;
    // Fractions of the tick count are kept, so the first 0:01 may come early.
    m.s1 = int(vx::services().ticks() / 60.0 - m.s);
    // Minutes and padded seconds: s1 75 gives m 1 and the text 1:15.
    m.m = m.s1 / 60;
    TimerText->setText(vx::Str(m.m) + QStringLiteral(":") + vx::Format(m.s1 - 60 * m.m, QStringLiteral("00")));
}
