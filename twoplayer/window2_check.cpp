// A player's answers: the fields' key filter and active-player tags, and the
// OK button that judges, marks and scores the player's current sum.
#include "twoplayer/window2.h"
#include "engine/module1.h"
#include "engine/sumrules.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include "practice/drill.h"

// Delegates to sumrules with Module1's decimal-point setting; a true result drops the key.
bool Window2::AnswerKeyDown(const QString& key) { return sumrules::refusedAnswerKey(key, Module1.DecPt); }

// A player's tag is active while one of the player's answer fields has the focus.
void Window2::Answer1_GotFocus() { setTag(player(1), true); }
// Judging also sets the tag idle, so a finished player's tag stays idle.
void Window2::Answer1_LostFocus() { setTag(player(1), false); }
void Window2::Answer2_GotFocus() { setTag(player(2), true); }
void Window2::Answer2_LostFocus() { setTag(player(2), false); }

void Window2::OKButton1_Action() { judge(1); }
void Window2::OKButton2_Action() { judge(2); }

void Window2::judge(int number)
{
    Module1_t& m = Module1;
    const Player p = player(number);
    // 3 - number swaps 1 and 2.
    const Player other = player(3 - number);
    // The player's own sum: Module1.N may already be the other player's newer one.
    const int k = p.current();
    // Spaces are stripped and the entries are stored under question number k, so each player's
    // answers sit beside that sum's An1 and An2.
    m.Y1 = p.first->text().remove(QLatin1Char(' '));
    m.Y2 = p.second->text().remove(QLatin1Char(' '));
    m.Y1a[k] = m.Y1;
    m.Y2a[k] = m.Y2;
    const QString& a1 = m.An1[k];
    const QString& a2 = m.An2[k];

    const sumrules::Entry entry = sumrules::answerEntry(m.Y1, m.Y2, a1, a2);
    // An incomplete entry returns with OK still visible and the fields enabled, so the player can
    // try again. Nothing is marked or scored.
    switch (entry) {
    case sumrules::Entry::NoAnswer:
        p.first->setFocus();
        p.feedback->setTextColor(drill::NoAnswerGrey);
        p.feedback->setText(QStringLiteral("Please key in your answers."));
        return;
    case sumrules::Entry::FirstMissing:
    case sumrules::Entry::SecondMissing:
        (entry == sumrules::Entry::FirstMissing ? p.first : p.second)->setFocus();
        p.feedback->setTextColor(drill::OneAnswerGold);
        p.feedback->setText(QStringLiteral("There are two answers. Please key in both of them."));
        update();
        return;
    case sumrules::Entry::Complete:
        break;
    }

    // Normalised only after the raw entries are stored in Y1a and Y2a.
    m.Y1 = sumrules::normalisedAnswer(m.Y1);
    m.Y2 = sumrules::normalisedAnswer(m.Y2);

    p.OK->setVisible(false);
    p.first->setEnabled(false);
    p.second->setEnabled(false);
    // Print Reports, and later Quit, appear only when the other player has no OK pending.
    if (!other.OK->visible()) PrintButton->setVisible(true);
    // With flag2 at 1, both Continue buttons are hidden, so neither player gets another sum.
    if (m.flag2 == 1) {
        ContinueButton1->setVisible(false);
        ContinueButton2->setVisible(false);
    } else {
        p.Continue->setVisible(true);
    }

    const sumrules::Verdict verdict = sumrules::judgeAnswers(m.Y1, m.Y2, a1, a2);
    sumrules::recordVerdict(k, verdict);
    const sumrules::Grade grade = sumrules::gradeOf(verdict);
    p.points += int(sumrules::pointsFor(grade));
    p.sumsCorrect += sumrules::correctSumsFor(grade);

    // The board gets five for each point, so a correct sum (2 points) adds 10 and a partly correct
    // one (1 point) adds 5. Below 50 percent the score shows red.
    p.board = p.points * 5;
    p.percent = sumrules::percentage(p.board, p.sn);
    p.scoreText->setTextColor(p.percent < 50 ? drill::ScoreRed : drill::ScoreBlue);
    // R is rnd() scaled to the range 1 to 6 and truncated: 0.0 gives 1, and 0.95 gives 6.
    m.R = int(vx::services().rnd() * 6 + 1);
    m.RW = sumrules::feedbackSentence(verdict, m.Y1, m.Y2, a1, a2, m.R);

    p.scoreText->setText(vx::Str(p.board));
    p.feedback->setTextColor(drill::VerdictWhite);
    p.feedback->setText(m.RW);
    p.note->setVisible(false);
    setTag(p, false);
    // The focus passes to the other player only if that player's first field is enabled.
    if (other.first->enabled()) other.first->setFocus();
    if (!other.OK->visible()) QuitButton->setVisible(true);
}
