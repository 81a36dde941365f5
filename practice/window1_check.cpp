// Marking a sum: the answer fields' key filter, the check of the two roots,
// marks, the score board, awards and bombs, and the feedback sentence.
#include "practice/drill.h"
#include "app/pictures.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "engine/sumrules.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include <algorithm>

namespace {

QString typeName(int level)
{
    switch (level) {
    case 1: return QStringLiteral("Easy");
    case 2: return QStringLiteral("Average");
    case 3: return QStringLiteral("Challenging");
    case 4: return QStringLiteral("By Formula");
    case 5: return QStringLiteral("Sums By User");
    default: return QString();
    }
}

// Award and bomb intervals widen as the strip fills.
int interval(int base, int shown) { return shown < 2 ? base : shown < 5 ? base + 8 : base + 15; }

const char* awardPicture(int slot)
{
    return slot <= 2 ? pictureFile::star : slot <= 5 ? pictureFile::Medal : pictureFile::Cup;
}

void awardStep(Window1& w)
{
    Module1_t& m = Module1;
    m.NQ1 = interval(m.NQ, m.NAwards);
    if (m.GuideUse == 1) {
        // Two correct answers with a guide count as one.
        m.Hold += 0.5;
        if (m.Hold >= 1) {
            m.Hold = 0;
            ++m.Score2;
        }
    } else {
        ++m.Score2;
    }
    if (m.Score2 != 0 && m.Score2 % m.NQ1 == 0) {
        m.Score2 = 0;
        m.NAwards = std::min(m.NAwards + 1, 6);
        showPicture(w.ImageWell1[m.NAwards], awardPicture(m.NAwards));
        if (m.NBombs > 0) --m.NBombs; // the award took the first bomb's place
    }
}

void bombStep(Window1& w)
{
    Module1_t& m = Module1;
    m.NQ2 = interval(m.NQ, m.NBombs);
    ++m.Wrong;
    if (m.Wrong % m.NQ2 == 0) {
        m.Wrong = 0;
        m.NBombs = std::min(m.NBombs + 1, 6);
        if (m.NAwards > 0) {
            // The bomb takes the last award's place.
            showPicture(w.ImageWell1[m.NAwards], pictureFile::bomb);
            --m.NAwards;
        } else {
            showPicture(w.ImageWell1[m.NBombs], pictureFile::bomb);
        }
    }
}

void scoreStep(Window1& w)
{
    Module1_t& m = Module1;
    // Whole by construction (every sum adds 10, 9, 5, 4, 3, 2 or 0); rounding drops
    // what adding 0.6 to the raw marks leaves in the last binary digits.
    m.SBoard = vx::Round(5 * m.Score - m.Helpmarks);
    m.score1 = sumrules::percentage(m.SBoard, m.N);
    w.ScoreText->setTextColor(m.score1 < 50 ? drill::ScoreRed : drill::ScoreBlue);
}

void closeAnswerRow(Window1& w)
{
    w.OKButton->setVisible(false);
    w.Answer1->setEnabled(false);
    w.Answer2->setEnabled(false);
    w.PrintButton->setVisible(true);
    w.ContinueButton->setVisible(Module1.flag2 != 1);
    w.QuitButton->setVisible(true);
}

// A complete answer: verdict, marks and everything that follows from them.
void markAnswers(Window1& w)
{
    Module1_t& m = Module1;
    const int n = m.N;
    m.Y1 = sumrules::normalisedAnswer(m.Y1);
    m.Y2 = sumrules::normalisedAnswer(m.Y2);
    const sumrules::Verdict verdict = sumrules::judgeAnswers(m.Y1, m.Y2, m.Ans1s, m.Ans2s);

    m.L = typeName(m.Level);
    closeAnswerRow(w);

    const bool guided = m.GuideUse == 1;
    const bool helped = m.HelpUse == 1;
    if (guided) ++m.GuideMarks;
    if (helped) ++m.Helpmarks;
    m.Indicator[n] = helped && guided ? QStringLiteral(" HG") : helped ? QStringLiteral(" H") : guided ? QStringLiteral(" G") : QString();

    sumrules::recordVerdict(n, verdict);
    const sumrules::Grade grade = sumrules::gradeOf(verdict);
    m.SumsCorrect += sumrules::correctSumsFor(grade);
    m.Score += sumrules::pointsFor(grade, guided);
    if (grade == sumrules::Grade::None && helped) --m.Helpmarks; // no marks: the help counted above is taken back

    if (sumrules::gradeOf(verdict) == sumrules::Grade::Correct) awardStep(w);
    else if (verdict == sumrules::Verdict::Wrong) bombStep(w);
    scoreStep(w);
    m.R = int(vx::services().rnd() * 6 + 1);
    m.RW = sumrules::feedbackSentence(verdict, m.Y1, m.Y2, m.Ans1s, m.Ans2s, m.R);
    m.TotalSec += m.s1;

    w.ScoreText->setText(vx::Str(m.SBoard));
    w.RorWStaticText->setTextColor(drill::VerdictWhite);
    w.RorWStaticText->setText(m.RW);

    m.DateS = w.DateField->text();
    w.StaticText11->setVisible(false);
    m.GuideUse = 0;
    w.GuideButton->setEnabled(false);
}

} // namespace

void Window1::OKButton_Action()
{
    Module1_t& m = Module1;
    m.Y1 = Answer1->text().remove(QLatin1Char(' '));
    m.Y2 = Answer2->text().remove(QLatin1Char(' '));
    m.Y1a[m.N] = m.Y1;
    m.Y2a[m.N] = m.Y2;

    const sumrules::Entry entry = sumrules::answerEntry(m.Y1, m.Y2, m.Ans1s, m.Ans2s);
    if (entry == sumrules::Entry::NoAnswer) {
        Answer1->setFocus();
        RorWStaticText->setTextColor(drill::NoAnswerGrey);
        RorWStaticText->setText(QStringLiteral("Please key in your answers."));
    } else if (entry == sumrules::Entry::FirstMissing || entry == sumrules::Entry::SecondMissing) {
        (entry == sumrules::Entry::FirstMissing ? Answer1 : Answer2)->setFocus();
        RorWStaticText->setTextColor(drill::OneAnswerGold);
        RorWStaticText->setText(QStringLiteral("There are two answers. Please key in both of them."));
        drill::repaintWindow(*this);
    } else {
        markAnswers(*this);
    }
    m.RFresh = 1;
}

bool Window1::refusedAnswerKey(const QString& key) { return sumrules::refusedAnswerKey(key, Module1.DecPt); }
