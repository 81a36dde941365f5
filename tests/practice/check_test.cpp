// Marking a sum: key filter, prompts, the verdict table, marks with help and
// guides, the score board, awards and bombs, feedback sentences, the clock.
#include "tests/practice/drillfixture.h"
#include "engine/sumrules.h"
#include "app/pictures.h"
#include "app/windowdirectory.h"
#include "practice/drill.h"
#include "platform/numtext.h"
#include <QAccessible>
#include <map>

using namespace drilltest;
using vx::test::ts;

namespace {

// Picture names read from the pictureFile constants, compared with what the award slots report.
const QString star = QString::fromLatin1(pictureFile::star);
const QString medal = QString::fromLatin1(pictureFile::Medal);
const QString cup = QString::fromLatin1(pictureFile::Cup);
const QString bomb = QString::fromLatin1(pictureFile::bomb);

// "T" the tick, "X" the cross, "" no mark.
QString mark(const char* m)
{
    // "T" maps to Module1.Tik, "X" maps to Module1.Cros, and any other text maps to an empty mark.
    const QString s = QString::fromLatin1(m);
    return s == QLatin1String("T") ? Module1.Tik : s == QLatin1String("X") ? Module1.Cros : QString();
}

// A sum on the screen whose roots are the texts given (as a keyed sum may have them).
Window1* sumWithRoots(const QString& e1, const QString& e2, int level = 1)
{
    // The roots are overwritten after start(), so marking compares the typed texts with these
    // strings rather than the generated sum's roots.
    Window1* w = openRun(level);
    start(w);
    Module1.Ans1s = e1;
    Module1.Ans2s = e2;
    return w;
}

class CheckTest : public DrillTest {};

// Each row gives the roots, the two typed texts, and the expected verdict, marks, Score,
// SumsCorrect and optional sentence. Equal value alone is not enough: "3.0" passes against "3",
// while "2.500" fails against "2.50" and "-0.333" fails against "-0.33". For a double root, typing
// it once with the other field blank counts as correct, while a right text paired with a wrong one
// earns an empty verdict and no score.
TEST_F(CheckTest, VerdictMarksAndSentenceOfEachTypedPair)
{
    struct Row {
        const char *e1, *e2, *y1, *y2, *verdict, *r1, *r2;
        double score, correct;
        const char* sentence;
    };
    const Row rows[] = {
        // Two roots, either order.
        {"3", "-2", "-2", "3", "correct.", "T", "T", 2, 1, "Congratulations! They're both correct!"},
        {"3", "-2", "3", "-2", "correct.", "T", "T", 2, 1, "Congratulations! They're both correct!"},
        {"3", "-2", "3", "3", "only partly correct.", "T", "X", 1, 0.5, "Your answers are only partly correct. Ans: x = 3 or -2"},
        {"3", "-2", "-2", "5", "only partly correct.", "T", "X", 1, 0.5, nullptr},
        {"3", "-2", "5", "-2", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"3", "-2", "4", "5", "wrong.", "X", "X", 0, 0, "Uh-oh. You're wrong. Answer: x = 3 or -2"},
        // Signs, blanks, decimals and a bare separator read as the number.
        {"3", "-2", "+3", "- 2", "correct.", "T", "T", 2, 1, nullptr},
        {"3", "-2", "3.0", "-2.00", "correct.", "T", "T", 2, 1, nullptr},
        {"3", "-2", "3.", "-2", "correct.", "T", "T", 2, 1, nullptr},
        {"2.50", "-1", "2.5", "-1", "correct.", "T", "T", 2, 1, nullptr},
        {"2.50", "-1", "-1", "2 .5", "correct.", "T", "T", 2, 1, nullptr},
        {"2.50", "-1", "+2.5", "-1", "correct.", "T", "T", 2, 1, nullptr},
        {"2.50", "-1", "02.5", "-1", "correct.", "T", "T", 2, 1, nullptr},
        {"2.50", "-1", "2.500", "-1", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"2.50", "-1", "2.345", "-1", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"0.50", "-3", ".5", "-3", "correct.", "T", "T", 2, 1, nullptr},
        {"0.50", "-3", "-3", "+.5", "correct.", "T", "T", 2, 1, nullptr},
        {"-0.50", "4", "-.5", "4", "correct.", "T", "T", 2, 1, nullptr},
        {"-0.33", "4", "-0.333", "4", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        // A whole number gets two decimals against a root written with ".00", in either order.
        {"2.00", "5", "2", "5", "correct.", "T", "T", 2, 1, nullptr},
        {"2.00", "5", "5", "2", "correct.", "T", "T", 2, 1, nullptr},
        {"2.00", "5", "5", "2.00", "correct.", "T", "T", 2, 1, nullptr},
        // Only a plain number counts: nothing is read out of the front of a malformed text.
        {"2", "7", "2-3", "7", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"2.50", "7", "2..5", "7", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"2.50", "7", "2.5.1", "7", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"2", "7", "7", "2-", "only partly correct.", "T", "X", 1, 0.5, nullptr},
        {"-2", "7", "+-2", "7", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"-2", "7", "--2", "7", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        {"2", "7", "++2", "7", "only partly correct.", "X", "T", 1, 0.5, nullptr},
        // A double root.
        {"-1.50", "-1.50", "-1.5", "", "correct.", "T", "T", 2, 1, "Your answer is correct!"},
        {"-1.50", "-1.50", "", "-1.5", "correct.", "T", "T", 2, 1, "Your answer is correct!"},
        {"-1.50", "-1.50", "-1.5", "-1.5", "correct.", "T", "T", 2, 1, "Your answers are correct!"},
        {"-1.50", "-1.50", "-1.50", "-1.5", "correct.", "T", "T", 2, 1, "Your answer is correct!"},
        {"-1.50", "-1.50", "-1.5", "2", "", "", "X", 0, 0, "Wrong! There is only one answer: x = -1.50"},
        {"-1.50", "-1.50", "2", "-1.5", "", "X", "", 0, 0, "Wrong! There is only one answer: x = -1.50"},
        {"-1.50", "-1.50", "2", "", "wrong.", "X", "X", 0, 0, "Your answer is wrong. Answer: x = -1.50"},
        {"-1.50", "-1.50", "2", "3", "wrong.", "X", "X", 0, 0, "Wrong! There is only one answer: x = -1.50"},
        // A text with no digit is no answer, even against a root of 0.
        {"0", "0", "+", "5", "wrong.", "X", "X", 0, 0, "Your answer is wrong. Answer: x = 0"},
        {"0.00", "0.00", "5", "+.", "wrong.", "X", "X", 0, 0, "Your answer is wrong. Answer: x = 0.00"},
        {"0", "0", "0", ".", "correct.", "T", "T", 2, 1, "Your answer is correct!"},
    };
    for (const Row& r : rows) {
        const QString y1 = QString::fromLatin1(r.y1), y2 = QString::fromLatin1(r.y2);
        SCOPED_TRACE(QStringLiteral("roots %1, %2 typed '%3' '%4'").arg(r.e1, r.e2, y1, y2).toStdString());
        Window1* w = sumWithRoots(QString::fromLatin1(r.e1), QString::fromLatin1(r.e2));
        // Scripts the next random draw to 0.0, which selects feedback sentence 1.
        ts().script({0.0}); // feedback draw: R = 1
        answer(w, y1, y2);
        // N is the current sum's number and indexes the per-sum mark and answer records.
        const int n = Module1.N;
        EXPECT_EQ(Module1.RorW, QString::fromLatin1(r.verdict));
        EXPECT_EQ(Module1.r1[n], mark(r.r1));
        EXPECT_EQ(Module1.r2[n], mark(r.r2));
        EXPECT_DOUBLE_EQ(Module1.Score, r.score);
        EXPECT_DOUBLE_EQ(Module1.SumsCorrect, r.correct);
        EXPECT_EQ(Module1.R, 1);
        if (r.sentence) { EXPECT_EQ(Module1.RW, QString::fromUtf8(r.sentence)); }
        EXPECT_EQ(w->RorWStaticText->text(), Module1.RW);
        // Feedback after a mark is drawn in white, whatever the verdict.
        EXPECT_EQ(w->RorWStaticText->textColor(), QColor(255, 255, 255));
        // The record keeps what was typed, blanks removed and nothing else changed.
        EXPECT_EQ(Module1.Y1a[n], QString(y1).remove(QLatin1Char(' ')));
        EXPECT_EQ(Module1.Y2a[n], QString(y2).remove(QLatin1Char(' ')));
        EXPECT_EQ(ts().beeps, 0);
    }
}

// Once a sum is marked, OK hides and the answer fields are disabled but keep their text. Print,
// Continue and Quit appear, the guide is disabled and GuideUse is reset. The level name is stored
// in L, the date is copied into DateS and RFresh becomes 1.
TEST_F(CheckTest, AMarkedSumClosesTheAnswerRow)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"), 2);
    w->DateField->setText(QStringLiteral("1 May"));
    ASSERT_TRUE(w->StaticText11->visible());
    Module1.GuideUse = 1;
    Module1.RFresh = 0;
    answer(w, QStringLiteral("3"), QStringLiteral("-2"));
    EXPECT_FALSE(w->OKButton->visible());
    EXPECT_FALSE(w->Answer1->enabled());
    EXPECT_FALSE(w->Answer2->enabled());
    EXPECT_EQ(w->Answer1->text(), QStringLiteral("3")); // texts stay
    EXPECT_TRUE(w->PrintButton->visible());
    EXPECT_TRUE(w->ContinueButton->visible());
    EXPECT_TRUE(w->QuitButton->visible());
    EXPECT_FALSE(w->StaticText11->visible());
    EXPECT_FALSE(w->GuideButton->enabled());
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_EQ(Module1.L, QStringLiteral("Average"));
    EXPECT_EQ(Module1.DateS, QStringLiteral("1 May"));
    EXPECT_EQ(Module1.RFresh, 1);
    EXPECT_EQ(w->defaultButton(), nullptr);

    // After a printed report Continue stays away.
    Window1* w2 = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"), 4);
    Module1.flag2 = 1;
    answer(w2, QStringLiteral("3"), QStringLiteral("-2"));
    EXPECT_FALSE(w2->ContinueButton->visible());
    EXPECT_TRUE(w2->PrintButton->visible());
    EXPECT_EQ(Module1.L, QStringLiteral("By Formula"));
}

// Each row gives the second root, the two typed texts, and the expected prompt, colour and focused
// field. Both empty, or holding no digit, gives the grey "Please key in" prompt. A single missing
// answer gives the yellow "two answers" prompt and focuses the field lacking one. A prompt changes
// no score or mark and takes no random draw.
TEST_F(CheckTest, IncompleteAnswersArePromptedAndChangeNothing)
{
    struct Row { const char *e2, *y1, *y2; const char* prompt; QColor colour; int focus; };
    const Row rows[] = {
        {"-2", "", "", "Please key in your answers.", QColor(200, 200, 200), 1},
        {"-2", "3", "", "There are two answers. Please key in both of them.", QColor(220, 190, 0), 2},
        {"-2", " ", "3", "There are two answers. Please key in both of them.", QColor(220, 190, 0), 1},
        {"3", " ", "  ", "Please key in your answers.", QColor(200, 200, 200), 1},
        // Signs and a separator without a digit are no answer.
        {"-2", "-", "+", "Please key in your answers.", QColor(200, 200, 200), 1},
        {"-2", "+.", ".", "Please key in your answers.", QColor(200, 200, 200), 1},
        {"-2", "+", "3", "There are two answers. Please key in both of them.", QColor(220, 190, 0), 1},
        {"-2", "3", ".", "There are two answers. Please key in both of them.", QColor(220, 190, 0), 2},
        {"-2", "3", "-", "There are two answers. Please key in both of them.", QColor(220, 190, 0), 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.prompt);
        Window1* w = sumWithRoots(QStringLiteral("3"), QString::fromLatin1(r.e2));
        Module1.GuideUse = 1;
        Module1.RFresh = 0;
        w->Answer1->setText(QString::fromLatin1(r.y1));
        w->Answer2->setText(QString::fromLatin1(r.y2));
        (r.focus == 1 ? w->Answer2 : w->Answer1)->setFocus();
        // The draw count must stay the same, showing that a prompt takes no feedback draw.
        const int draws = ts().drawsTaken;
        vx::test::press(w->Answer2, Qt::Key_Return);
        EXPECT_EQ(w->RorWStaticText->text(), QString::fromLatin1(r.prompt));
        EXPECT_EQ(w->RorWStaticText->textColor(), r.colour);
        EXPECT_EQ(w->focusedField(), r.focus == 1 ? w->Answer1 : w->Answer2);
        EXPECT_TRUE(w->OKButton->visible());
        EXPECT_TRUE(w->Answer1->enabled());
        EXPECT_FALSE(w->ContinueButton->visible());
        EXPECT_EQ(Module1.GuideUse, 1);
        EXPECT_EQ(Module1.RorW, QString());
        EXPECT_EQ(Module1.Score, 0);
        EXPECT_EQ(Module1.Wrong, 0);
        EXPECT_EQ(w->ScoreText->text(), QString());
        EXPECT_EQ(ts().drawsTaken, draws);
        EXPECT_EQ(ts().beeps, 0);
        // Both RFresh and the typed-text record are updated by a prompt as well, with Y1a[1]
        // holding the first text stripped of blanks.
        EXPECT_EQ(Module1.RFresh, 1);
        EXPECT_EQ(Module1.Y1a[1], QString::fromLatin1(r.y1).remove(QLatin1Char(' ')));
    }

    // The check can be repeated once both are there.
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    answer(w, QStringLiteral("3"), QString());
    ASSERT_TRUE(w->OKButton->visible());
    vx::test::type(w->Answer2, QStringLiteral("-2"));
    vx::test::press(w->Answer2, Qt::Key_Return);
    EXPECT_EQ(Module1.RorW, QStringLiteral("correct."));
    EXPECT_EQ(Module1.Y2a[1], QStringLiteral("-2"));
}

TEST_F(CheckTest, HelpMeThatShowsNoPageCostsNothing)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    const QString page = sumrules::helpPageWindow(Module1.w, 0);
    vx::standIn(page, [] { return nullptr; }); // the page cannot show
    vx::test::click(w->HelpButton);
    vx::standIn(page, nullptr);
    ASSERT_EQ(vx::WindowRegister::find(page), nullptr);
    answer(w, QStringLiteral("3"), QStringLiteral("-2"));
    EXPECT_EQ(Module1.SBoard, 10);
    EXPECT_EQ(Module1.Indicator[1], QString());
    EXPECT_EQ(Module1.Helpmarks, 0);
}

// Points per sum on the board: fully right 10, half right 5, wrong 0. Help takes off 1 and a guide
// halves the points, e.g. help plus guide on a right sum gives 10 - 1 = 9, then 4. Helpmarks
// counts only when some points were earned, while GuideMarks counts even on a wrong sum.
TEST_F(CheckTest, HelpAndGuidesLowerTheMarks)
{
    struct Row { bool help, guide; const char *y1, *y2; double board; const char* indicator; int helpmarks, guidemarks; };
    const Row rows[] = {
        {false, false, "3", "-2", 10, "", 0, 0},   {true, false, "3", "-2", 9, " H", 1, 0},
        {false, true, "3", "-2", 5, " G", 0, 1},   {true, true, "3", "-2", 4, " HG", 1, 1},
        {false, false, "3", "9", 5, "", 0, 0},     {true, false, "3", "9", 4, " H", 1, 0},
        {false, true, "3", "9", 3, " G", 0, 1},    {true, true, "3", "9", 2, " HG", 1, 1},
        {true, false, "8", "9", 0, " H", 0, 0},    {false, true, "8", "9", 0, " G", 0, 1},
        {true, true, "8", "9", 0, " HG", 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("help %1 guide %2 typed %3 %4").arg(r.help).arg(r.guide).arg(r.y1, r.y2).toStdString());
        Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
        if (r.help) vx::test::click(w->HelpButton);
        if (r.guide) Module1.GuideUse = 1; // as a guide's first step does
        answer(w, QString::fromLatin1(r.y1), QString::fromLatin1(r.y2));
        EXPECT_EQ(Module1.SBoard, r.board);
        EXPECT_EQ(w->ScoreText->text(), vx::Str(r.board));
        // score1 is the board as a percentage of 10 points per sum, so a single sum scoring 9
        // gives 90.
        EXPECT_EQ(Module1.score1, r.board * 10);
        // The score is drawn blue at 5 or more and red below.
        EXPECT_EQ(w->ScoreText->textColor(), r.board >= 5 ? QColor(0, 0, 255) : QColor(255, 0, 0));
        EXPECT_EQ(Module1.Indicator[1], QString::fromLatin1(r.indicator));
        EXPECT_EQ(Module1.Helpmarks, r.helpmarks);
        EXPECT_EQ(Module1.GuideMarks, r.guidemarks);
        EXPECT_EQ(Module1.GuideUse, 0);
        EXPECT_EQ(Module1.HelpUse, r.help ? 1 : 0); // Continue clears it
    }
}

// Three sums scoring 10, 5 and 0 give a board of 15 and score1 of 150 / 3 = 50. A fourth wrong sum
// brings score1 down to 150 / 4 = 37.5, drawn red. Nine guided half-right sums add 3 each, for a
// board of 42 and score1 of 420 / 13, which is shown to one decimal as 32.3.
TEST_F(CheckTest, ScoreBoardOverSeveralSums)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    answer(w, QStringLiteral("3"), QStringLiteral("-2"));
    const auto nextWithRoots = [&] {
        next(w);
        Module1.Ans1s = QStringLiteral("3");
        Module1.Ans2s = QStringLiteral("-2");
    };
    nextWithRoots();
    answer(w, QStringLiteral("3"), QStringLiteral("7"));
    nextWithRoots();
    answer(w, QStringLiteral("8"), QStringLiteral("7"));
    EXPECT_EQ(Module1.SBoard, 15);
    EXPECT_EQ(Module1.score1, 50);
    EXPECT_EQ(w->ScoreText->text(), QStringLiteral("15"));
    EXPECT_EQ(w->ScoreText->textColor(), QColor(0, 0, 255));
    nextWithRoots();
    answer(w, QStringLiteral("8"), QStringLiteral("7"));
    EXPECT_EQ(Module1.score1, 37.5);
    EXPECT_EQ(w->ScoreText->textColor(), QColor(255, 0, 0));

    // Nine guided half-right sums: the board shows whole marks, not what adding 0.6 leaves over.
    for (int i = 0; i < 9; ++i) {
        nextWithRoots();
        Module1.GuideUse = 1;
        answer(w, QStringLiteral("3"), QStringLiteral("7"));
    }
    EXPECT_EQ(Module1.SBoard, 42);
    EXPECT_EQ(w->ScoreText->text(), QStringLiteral("42"));
    EXPECT_EQ(Module1.score1, 32.3);
}

// The draw picks sentence number R from 1 to 6, with R = floor(draw × 6) + 1. For r = 3 the draw
// is 2/6 + 0.001, about 0.334, which gives R = 3. Each R is checked for both a right pair and a
// wrong pair.
TEST_F(CheckTest, FeedbackSentenceIsChosenByTheDraw)
{
    const char* const praise[] = {
        "Congratulations! They're both correct!", "Good! You've got them right!",
        "Yes! Those are the correct answers.",    "You're right! Excellent!",
        "You're absolutely right!",               "Great! Your answers are correct!",
    };
    const char* const wrong[] = {
        "Uh-oh. You're wrong. Answer: x = 3 or -2",  "Sorry, wrong answers. Answer: x = 3 or -2",
        "Wrong. Correct answers: x = 3 or -2",       "Oh no! The answers are: x = 3 or -2",
        "You're wrong.  Answer: x = 3 or -2",        "Check carefully!  Correct answers: x = 3 or -2",
    };
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    bool first = true;
    for (int r = 1; r <= 6; ++r) {
        for (bool right : {true, false}) {
            if (!first) next(w);
            first = false;
            Module1.Ans1s = QStringLiteral("3");
            Module1.Ans2s = QStringLiteral("-2");
            ts().script({(r - 1) / 6.0 + 0.001});
            answer(w, right ? QStringLiteral("-2") : QStringLiteral("5"), right ? QStringLiteral("3") : QStringLiteral("6"));
            EXPECT_EQ(Module1.R, r);
            EXPECT_EQ(w->RorWStaticText->text(), QString::fromUtf8(right ? praise[r - 1] : wrong[r - 1])) << r;
        }
    }
    // The top of the range is still 6.
    next(w);
    // A draw just under 1 still gives R = 6, not 7.
    ts().script({0.99999});
    answerWrong(w);
    EXPECT_EQ(Module1.R, 6);
}

// ---------------------------------------------------------------- awards and bombs

QStringList strip(Window1* w)
{
    QStringList out;
    for (int i = 1; i <= 6; ++i) out << w->ImageWell1[i]->pictureName();
    return out;
}

// At the Challenging level (3), awards come after correct answers 8, 16, 32, 48, 64 and 87, gaps
// of 8, 8, 16, 16, 16 and 23. There is no seventh, so answer 110 still shows six. The strip ends
// as two stars, three medals and a cup, with the Score2 counter back at 0.
TEST_F(CheckTest, ChallengingAwardsComeAtWideningIntervalsUpToTheCup)
{
    // Correct answer number -> awards in the strip after it.
    const std::map<int, int> awards = {{8, 1}, {16, 2}, {32, 3}, {48, 4}, {64, 5}, {87, 6}, {110, 6}};
    Window1* w = openRun(3);
    start(w);
    int expected = 0;
    for (int k = 1; k <= 110; ++k) {
        if (k > 1) next(w);
        answerRight(w);
        ASSERT_EQ(Module1.RorW, QStringLiteral("correct.")) << k;
        if (awards.count(k)) expected = awards.at(k);
        ASSERT_EQ(Module1.NAwards, expected) << k;
    }
    EXPECT_EQ(Module1.N, 110);
    EXPECT_EQ(strip(w), QStringList({star, star, medal, medal, medal, cup}));
    EXPECT_EQ(Module1.Score2, 0);
    EXPECT_EQ(Module1.NBombs, 0);
}

// At the Average level (2), bombs come after wrong answers 10, 20 and 38. Slots that hold no
// picture report names of the form "colourN", and the Wrong counter is back at 0 after the third
// bomb.
TEST_F(CheckTest, AverageBombsComeAfterTenTwentyAndThirtyEightWrongAnswers)
{
    const std::map<int, int> bombs = {{10, 1}, {20, 2}, {38, 3}};
    Window1* w = openRun(2);
    start(w);
    int expected = 0;
    for (int k = 1; k <= 38; ++k) {
        if (k > 1) next(w);
        answerWrong(w);
        if (bombs.count(k)) expected = bombs.at(k);
        ASSERT_EQ(Module1.NBombs, expected) << k;
    }
    EXPECT_EQ(strip(w), QStringList({bomb, bomb, bomb, "colour4", "colour5", "colour6"}));
    EXPECT_EQ(Module1.Wrong, 0);
}

// At Average, 20 right answers earn two stars and 15 more earn nothing. Ten wrong answers then
// bring a bomb that replaces the second star and leave Score2 at 15. Five more right answers raise
// Score2 to 20, a multiple of the interval of 10, so a star returns and the bomb is removed.
TEST_F(CheckTest, ABombTakesTheLastAwardsPlaceAndTheAwardIntervalFallsBack)
{
    Window1* w = openRun(2);
    start(w);
    int k = 0;
    const auto run = [&](int count, bool right) {
        for (int i = 0; i < count; ++i) {
            if (k++ > 0) next(w);
            right ? answerRight(w) : answerWrong(w);
        }
    };
    run(20, true);
    ASSERT_EQ(strip(w).mid(0, 3), QStringList({star, star, "colour3"}));
    run(15, true);
    EXPECT_EQ(Module1.Score2, 15);
    EXPECT_EQ(Module1.NAwards, 2);
    run(10, false);
    EXPECT_EQ(Module1.NAwards, 1);
    EXPECT_EQ(Module1.NBombs, 1);
    EXPECT_EQ(strip(w).mid(0, 3), QStringList({star, bomb, "colour3"}));
    EXPECT_EQ(Module1.Score2, 15); // wrong answers leave the count to the next award
    run(4, true);
    EXPECT_EQ(Module1.NAwards, 1);
    run(1, true); // 20 is a multiple of the interval of 10 again
    EXPECT_EQ(Module1.NAwards, 2);
    EXPECT_EQ(Module1.NBombs, 0);
    EXPECT_EQ(strip(w).mid(0, 3), QStringList({star, star, "colour3"}));
}

// Empty slots have empty accessible names, and filled ones are named after their picture. Score2
// starts at 11, so the next right answer at Easy earns the first star. Wrong answers are then
// repeated, up to 50, until a bomb appears in that slot.
TEST_F(CheckTest, AwardSlotsAreDescribedByWhatTheyShow)
{
    const auto heard = [](vx::Control* c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->widget());
        return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(heard(w->ImageWell1[i]), QString()) << i;
    Module1.Score2 = 11; // Easy: every 12th
    answer(w, QStringLiteral("3"), QStringLiteral("-2"));
    ASSERT_EQ(Module1.NAwards, 1);
    EXPECT_EQ(heard(w->ImageWell1[1]), QStringLiteral("Star"));
    EXPECT_EQ(heard(w->ImageWell1[2]), QString());
    for (int k = 0; k < 50 && Module1.NBombs == 0; ++k) {
        next(w);
        answerWrong(w);
    }
    ASSERT_EQ(Module1.NBombs, 1); // it took the star's place
    EXPECT_EQ(heard(w->ImageWell1[1]), QStringLiteral("Bomb"));
}

TEST_F(CheckTest, MarkingAndTheNextSumRepaintOnlyWhatChanged)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    vx::test::settle();
    // "Awards:" and "Scoreboard" stand apart from everything a sum changes.
    int paints = 0;
    // Adds every Paint event to the shared counter and returns false, so the labels still paint.
    struct Counter : QObject {
        int& n;
        explicit Counter(int& count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } counter(paints);
    w->ctl<vx::StaticText>(QStringLiteral("StaticText17"))->widget()->installEventFilter(&counter);
    w->ctl<vx::StaticText>(QStringLiteral("StaticText12"))->widget()->installEventFilter(&counter);
    answer(w, QStringLiteral("3"), QStringLiteral("-2"));
    vx::test::settle();
    next(w);
    vx::test::settle();
    EXPECT_EQ(paints, 0);
}

// With one star and bombs in slots 2 to 4, the next award takes slot 2, the first bomb's place.
// That leaves two bombs, and the strip reads star, bomb, bomb from slot 2.
TEST_F(CheckTest, AnAwardTakesTheFirstBombsPlace)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    Module1.NAwards = 1;
    Module1.NBombs = 3;
    Module1.Score2 = 11; // Easy: every 12th
    for (int i = 2; i <= 4; ++i) w->ImageWell1[i]->setPicture(bomb);
    answer(w, QStringLiteral("3"), QStringLiteral("-2"));
    EXPECT_EQ(Module1.NAwards, 2);
    EXPECT_EQ(Module1.NBombs, 2);
    EXPECT_EQ(strip(w).mid(1, 3), QStringList({star, bomb, bomb}));
}

// At Easy a star normally comes after 12 right answers. Guided answers count half, so the first
// star comes at the 24th, with Hold back at 0.
TEST_F(CheckTest, GuidedCorrectAnswersCountHalf)
{
    Window1* w = openRun(1);
    start(w);
    for (int k = 1; k <= 24; ++k) {
        if (k > 1) next(w);
        Module1.GuideUse = 1;
        answerRight(w);
        ASSERT_EQ(Module1.NAwards, k == 24 ? 1 : 0) << k;
    }
    EXPECT_EQ(Module1.Hold, 0);
    EXPECT_EQ(w->ImageWell1[1]->pictureName(), star);
}

// A half-right sum, and a double root with one right and one wrong text, leave both the award
// counter and the bomb counter where they were. No award or bomb follows.
TEST_F(CheckTest, HalfRightAndOneRootHalfWrongAnswersLeaveTheStripAlone)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"), 3);
    Module1.Score2 = 7;
    Module1.Wrong = 7;
    answer(w, QStringLiteral("3"), QStringLiteral("9"));
    next(w);
    Module1.Ans1s = Module1.Ans2s = QStringLiteral("4");
    answer(w, QStringLiteral("4"), QStringLiteral("9"));
    EXPECT_EQ(Module1.Score2, 7);
    EXPECT_EQ(Module1.Wrong, 7);
    EXPECT_EQ(Module1.NAwards + Module1.NBombs, 0);
}

// ---------------------------------------------------------------- key filter

TEST_F(CheckTest, AnswerFieldsTakeOnlyNumbersSignsAndEditingKeys)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    vx::test::type(w->Answer1, QStringLiteral("a1/2*=()[]3.4-5+6 7,B"));
    EXPECT_EQ(w->Answer1->text(), QStringLiteral("123.4-5+6 7"));

    w->Answer2->setText(QString());
    vx::test::type(w->Answer2, QStringLiteral("12"));
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Home}) vx::test::press(w->Answer2, key);
    EXPECT_EQ(w->Answer2->selStart(), 2);
    vx::test::press(w->Answer2, Qt::Key_Backspace);
    EXPECT_EQ(w->Answer2->text(), QStringLiteral("1"));

    // Enter is refused; Return presses OK.
    vx::test::press(w->Answer2, Qt::Key_Enter);
    EXPECT_TRUE(w->OKButton->visible());
    vx::test::press(w->Answer2, Qt::Key_Return);
    EXPECT_FALSE(w->OKButton->visible());
}

TEST_F(CheckTest, TabGoesFromTheFirstAnswerToTheSecond)
{
    Window1* w = sumWithRoots(QStringLiteral("3"), QStringLiteral("-2"));
    ASSERT_EQ(w->focusedField(), w->Answer1);
    vx::test::press(w->Answer1, Qt::Key_Tab);
    EXPECT_EQ(w->focusedField(), w->Answer2);
}

// With "," as the decimal separator, DecPt becomes "," and a typed "." is refused. comparedText
// pads a typed "2,5" to the root's "2,50" but leaves "2.5" as typed, and normalisedAnswer adds a
// leading 0 to "-,5".
TEST_F(CheckTest, UnderADecimalCommaTheCommaIsTheSeparator)
{
    ts().decimalSep = QStringLiteral(",");
    Window1* w = sumWithRoots(QStringLiteral("2,50"), QStringLiteral("-1"));
    ASSERT_EQ(Module1.DecPt, QStringLiteral(","));
    vx::test::type(w->Answer1, QStringLiteral("2.,5"));
    EXPECT_EQ(w->Answer1->text(), QStringLiteral("2,5"));
    vx::test::type(w->Answer2, QStringLiteral("-1"));
    vx::test::press(w->Answer2, Qt::Key_Return);
    EXPECT_EQ(Module1.RorW, QStringLiteral("correct."));

    EXPECT_EQ(sumrules::comparedText(QStringLiteral("2,5"), QStringLiteral("2,50")), QStringLiteral("2,50"));
    EXPECT_EQ(sumrules::comparedText(QStringLiteral("2.5"), QStringLiteral("2,50")), QStringLiteral("2.5"));
    EXPECT_EQ(sumrules::normalisedAnswer(QStringLiteral("-,5")), QStringLiteral("-0,5"));
}

// ---------------------------------------------------------------- the clock

TEST_F(CheckTest, TheClockShowsMinutesAndSecondsOfTheSum)
{
    Window1* w = openRun(1);
    w->Timer1->fire();
    EXPECT_EQ(w->TimerText->text(), QString()); // no sum yet
    ts().tickCount = 6000;
    start(w);
    ASSERT_EQ(Module1.s, 100);
    struct Row { int seconds; const char* shown; };
    for (const Row& r : {Row{0, "0:00"}, Row{9, "0:09"}, Row{75, "1:15"}, Row{3725, "62:05"}}) {
        ts().tickCount = 6000 + 60 * r.seconds;
        w->Timer1->fire();
        EXPECT_EQ(w->TimerText->text(), QString::fromLatin1(r.shown));
        EXPECT_EQ(Module1.s1, r.seconds);
        EXPECT_EQ(Module1.m, r.seconds / 60);
    }
    // A prompt keeps the clock going; the check stops it.
    ts().tickCount = 6000 + 60 * 20;
    vx::test::press(w->Answer1, Qt::Key_Return);
    w->Timer1->fire();
    EXPECT_EQ(w->TimerText->text(), QStringLiteral("0:20"));
    answerRight(w);
    EXPECT_EQ(Module1.TotalSec, 20);
    ts().tickCount += 600;
    w->Timer1->fire();
    EXPECT_EQ(w->TimerText->text(), QStringLiteral("0:20"));
    EXPECT_EQ(Module1.s1, 20);
}

// 630 ticks is 10.5 s, and the start second is cut to 10. At 660 ticks, 11 s, the clock already
// reads one second after only half a second has passed.
TEST_F(CheckTest, TheStartSecondIsCutSoTheFirstSecondMayComeEarly)
{
    Window1* w = openRun(1);
    ts().tickCount = 630; // 10.5 s
    start(w);
    EXPECT_EQ(Module1.s, 10);
    ts().tickCount = 660;
    w->Timer1->fire();
    EXPECT_EQ(w->TimerText->text(), QStringLiteral("0:01"));
}

// TotalSec adds each sum's last timer reading: 30 + 45 + 60 + 20 + 90 + 15 + 40 + 50 + 25 + 35 =
// 410.
TEST_F(CheckTest, TotalTimeAddsEachSumsLastReading)
{
    Window1* w = openRun(1);
    ts().tickCount = 600;
    start(w);
    for (int secs : {30, 45, 60, 20, 90, 15, 40, 50, 25, 35}) {
        // The next sum is requested only after a marked sum, when OK has been hidden.
        if (Module1.N > 0 && !w->OKButton->visible()) next(w);
        ts().tickCount += 60 * secs;
        w->Timer1->fire();
        answerRight(w);
    }
    EXPECT_EQ(Module1.N, 10);
    EXPECT_EQ(Module1.TotalSec, 410);
}

// next() resets s1 and the display to zero, so a sum marked before the timer fires adds 0 to
// TotalSec.
TEST_F(CheckTest, ASumAnsweredBeforeItsFirstTickAddsNothing)
{
    Window1* w = openRun(1);
    start(w);
    ts().tickCount += 60 * 30;
    w->Timer1->fire();
    answerRight(w);
    ASSERT_EQ(Module1.TotalSec, 30);
    next(w);
    EXPECT_EQ(Module1.s1, 0);
    EXPECT_EQ(w->TimerText->text(), QStringLiteral("0:00"));
    answerRight(w);
    EXPECT_EQ(Module1.TotalSec, 30);
}

} // namespace
