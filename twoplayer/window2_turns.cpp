// Turns of the contest: a player's Continue deals that player the next sum,
// GetSums makes it, and each canvas repaints its player's current sum.
#include "twoplayer/window2.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "engine/sumrules.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include "practice/drill.h"

namespace {

double rnd() { return vx::services().rnd(); }

// The contest draws its own factor constants at every level, from ranges of its
// own: d1 from 1 to 12 and e1 from 2 to 13, each negative half the time.
void drawFactorConstants()
{
    Module1_t& m = Module1;
    m.f = rnd();
    m.d = rnd() * 11 + 1;
    m.d1 = vx::Round(m.d);
    if (m.f < 0.5) m.d1 = -m.d1;
    m.g = rnd();
    m.e = rnd() * 11 + 2;
    m.e1 = int(vx::Round(m.e));
    if (m.g < 0.5) m.e1 = -m.e1;
}

// One attempt at question n: the level's squared term (level 1 needs no
// generator), then the contest's own factor constants, roots, b and c.
void generateAttempt(int n)
{
    Module1_t& m = Module1;
    switch (m.Level) {
    case 1:
        m.NQ = 12;
        m.A[n] = 1;
        m.Aa[n] = 1;
        m.Ab[n] = 1;
        break;
    case 2:
        m.NQ = 10;
        m.Level2Sums();
        break;
    case 3:
        m.NQ = 8;
        m.Level3Sums();
        break;
    default:
        m.NQ = 8;
        m.Level4Sums();
        return;
    }
    drawFactorConstants();
    sumrules::finishFactorSum(n, m.Level);
}

} // namespace

void Window2::ContinueButton1_Action() { dealTo(1); }
void Window2::ContinueButton2_Action() { dealTo(2); }

void Window2::dealTo(int number)
{
    const Player p = player(number);
    Module1.Que = number;
    ++p.sn;
    if (Module1.N == Module1.MaxNo) {
        vx::services().beep();
        --p.sn;
        p.feedback->setText(number == 1
            ? QStringLiteral("Maximum number of sums reached. Please print reports if Player 2 is ready.")
            : QStringLiteral("Maximum number of sums reached. Please print reports if Player 1 is ready."));
        p.Continue->setVisible(false);
        return;
    }
    p.canvas->setBackdrop(QString()); // erases the player's previous sum
    p.equationNumber->setText(vx::Str(p.sn));
    PrintButton->setVisible(false);
    p.Continue->setVisible(false);
    QuitButton->setVisible(false);
    for (vx::EditField* f : {p.first, p.second}) {
        f->setReadOnly(false);
        f->setText(QString());
    }
    p.feedback->setTextColor(drill::PromptYellow);
    p.feedback->setText(QStringLiteral("Type in your answers."));
    GetSums();
    // Only inside "Start": player 2's first sum is dealt before player 1 goes on.
    if (number == 1 && Sn2 == 0) ContinueButton2->Push();
    p.OK->setVisible(true);
    for (vx::EditField* f : {p.first, p.second}) {
        f->setEnabled(true);
        f->setVisible(true);
    }
    p.first->setFocus();
    p.solve->setVisible(true);
    p.questionNumber->setVisible(true);
    p.answerLabel->setVisible(true);
    if (Module1.Level >= 2 && Module1.Level <= 4) p.note->setVisible(true);
    p.xEquals->setVisible(true);
    p.orLabel->setVisible(true);
    Module1.HelpUse = 0;
}

void Window2::GetSums()
{
    Module1_t& m = Module1;
    const int n = ++m.N;
    m.QN[n] = n;
    do {
        vx::services().backgroundTask();
        generateAttempt(n);
    } while (sumrules::repeatsEarlierSum(n));
    // The method matters only below level 4, where it may ask for the formula.
    const int method = m.Level == 4 ? 0 : Window1::instance()->PopupMenu1->listIndex();
    sumrules::composeEquation(n, m.Level, method);

    const Player p = player(m.Que);
    p.map[p.sn] = n;

    {
        auto drawing = p.canvas->graphics();
        drill::drawSum(drawing->g(), n);
    }
    for (vx::EditField* f : {p.first, p.second}) f->setVisible(true);
    for (vx::EditField* f : {p.first, p.second}) f->setEnabled(true);
    p.OK->setVisible(true);
    for (vx::StaticText* t : {p.xEquals, p.answerLabel, p.orLabel}) t->setVisible(true);
    p.feedback->setTextColor(drill::PromptYellow);
    p.feedback->setText(QStringLiteral("Type in your answers."));
    p.first->setFocus();

    drill::storeRootTexts();
}

void Window2::drawCurrentSum(vx::Graphics& g, int number)
{
    const Player p = player(number);
    const int k = p.current();
    drill::drawSum(g, k, k != 0); // before the first sum: the empty text of question 0
}

void Window2::Canvas1_Paint(vx::Graphics& g) { drawCurrentSum(g, 1); }
void Window2::Canvas2_Paint(vx::Graphics& g) { drawCurrentSum(g, 2); }
