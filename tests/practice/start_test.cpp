// Starting a sum: the set-up lock, generation, the equation text, showing the
// sum, Continue and its limit, the hand-off to keyed sums.
#include "tests/practice/drillfixture.h"
#include <QAccessible>
#include "app/pictures.h"
#include "practice/drill.h"
#include "engine/equationdisplay.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include <vector>

using namespace drilltest;
using vx::test::ts;

namespace {

// QChar 0x2013 is the en dash that the generator writes for minus signs in equation texts; eq()
// turns each "~" in a table string into it, so the tables need not hold the character itself.
const QString dash = QString(QChar(0x2013));
// ␣-free spelling in the tables: "~" stands for the en dash.
QString eq(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('~'), dash); }

// Level 2, N = 1: a = 3 (d 0.6), d1 = 2, e1 = 5, d1 stays positive, e1 turns
// negative, no variation: (x + 2)(3x − 5) = 3x² + x − 10; then the form draw.
void scriptAverageSum(double formDraw)
{
    // Seven draws in the order the generator takes them. Only the last one, the form draw, is left
    // to the caller, so tests can share this sum and change just that draw.
    ts().script({0.6, pick(2, 19), pick(5, 19), 0.7, 0.2, 0.9, formDraw});
}

// Level 2 is opened through openRun, and the fixed draws give one known sum. The test then checks
// the stored results, the locked set-up and the controls for the open question.
TEST_F(DrillTest, AnAverageSumIsGeneratedWrittenAndShown)
{
    Window1* w = openRun(2);
    scriptAverageSum(0.5);
    start(w);

    // Exactly the seven scripted values are used; an extra or skipped draw would change this
    // count.
    EXPECT_EQ(ts().drawsTaken, 7);
    EXPECT_EQ(Module1.N, 1);
    EXPECT_EQ(Module1.QN[1], 1);
    EXPECT_EQ(Module1.MaxNo, 200);
    EXPECT_EQ(Module1.NQ, 10);
    // 3, 1 and −10 come from expanding (x + 2)(3x − 5) = 3x² − 5x + 6x − 10.
    EXPECT_EQ(Module1.A[1], 3);
    EXPECT_EQ(Module1.B[1], 1);
    EXPECT_EQ(Module1.C[1], -10);
    EXPECT_EQ(Module1.d1, 2);
    EXPECT_EQ(Module1.e1, -5);
    // The roots are −2, from x + 2, and 5/3 = 1.666…, from 3x − 5. Rounded to hundredths, the
    // second is 1.67.
    EXPECT_EQ(Module1.Ans1[1], -2);
    EXPECT_DOUBLE_EQ(Module1.Ans2[1], 1.67);
    EXPECT_EQ(Module1.Flag, 0);

    // b = 1 is the bare letter after its sign; the blanks of the raised "2" stay.
    EXPECT_EQ(Module1.Eq[1], eq("3x   + x ~ 10 = 0"));
    EXPECT_EQ(Module1.Bs, QStringLiteral(" +"));
    EXPECT_EQ(Module1.Cs, QStringLiteral(" -10"));
    EXPECT_EQ(Module1.dp1str[1], QStringLiteral("3x"));
    EXPECT_EQ(Module1.dist1[1], vx::dist1For(QStringLiteral("3x")));
    // The offset for "3x" must be wider than the digit "3" alone, so the letter is counted in
    // where the raised 2 goes.
    EXPECT_GT(Module1.dist1[1], vx::wholeWidth(QStringLiteral("3"), vx::ScreenEquation));
    EXPECT_EQ(Module1.V[1], QStringLiteral("x"));
    EXPECT_EQ(Module1.w, 6);
    EXPECT_EQ(Module1.Ans1s, QStringLiteral("-2"));
    EXPECT_EQ(Module1.Ans2s, QStringLiteral("1.67"));
    EXPECT_EQ(Module1.An1[1], QStringLiteral("-2"));
    EXPECT_EQ(Module1.An2[1], QStringLiteral("1.67"));
    EXPECT_EQ(Module1.s, 10); // 600 ticks
    EXPECT_EQ(Module1.RFresh, 1);

    // The set-up is locked and speaks of practice.
    EXPECT_EQ(Module1.Name, QStringLiteral("Ann"));
    EXPECT_EQ(w->HelpButton->caption(), QStringLiteral("Help Me"));
    EXPECT_TRUE(w->HelpButton->enabled());
    EXPECT_EQ(w->StaticText6->text(), QStringLiteral("TYPE OF SUMS"));
    // While the run is on, these set-up labels are dimmed to grey 200. StaticText8 stays white.
    for (vx::StaticText* t : {w->StaticText7, w->StaticText9, w->StaticText10, w->StaticText18})
        EXPECT_EQ(t->textColor(), QColor(200, 200, 200)) << t->text().toStdString();
    EXPECT_EQ(w->StaticText8->textColor(), QColor(255, 255, 255));
    for (vx::RadioButton* r : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
        EXPECT_FALSE(r->enabled());
    for (vx::Control* c : std::initializer_list<vx::Control*>{w->DateField, w->NameField, w->ClassField})
        EXPECT_FALSE(c->enabled()) << c->name().toStdString();
    EXPECT_FALSE(w->StartButton->visible());
    EXPECT_FALSE(w->PushButton1->visible());
    EXPECT_EQ(w->StaticText5->text(), QStringLiteral("Name:"));

    // The sum is on.
    EXPECT_EQ(w->EquationNumber->text(), QStringLiteral("1"));
    for (vx::Control* c : std::initializer_list<vx::Control*>{w->StaticText4, w->StaticText11, w->Answer1, w->Answer2,
                                                              w->OKButton, w->StaticText15, w->StaticText16, w->StaticText19})
        EXPECT_TRUE(c->visible()) << c->name().toStdString();
    EXPECT_TRUE(w->Answer1->enabled());
    EXPECT_TRUE(w->Answer2->enabled());
    EXPECT_TRUE(w->GuideButton->enabled());
    EXPECT_FALSE(w->ContinueButton->visible());
    EXPECT_EQ(w->RorWStaticText->text(), QStringLiteral("Type in your answers."));
    EXPECT_EQ(w->RorWStaticText->textColor(), QColor(255, 255, 0));
    EXPECT_EQ(w->focusedField(), w->Answer1);
    EXPECT_EQ(w->TimerText->text(), QStringLiteral("0:00"));
    EXPECT_EQ(w->defaultButton(), w->OKButton);

    // A method change while the sum is on re-derives the code: the formula page.
    w->PopupMenu1->setListIndex(2);
    // Changing only the popup's index after the start still changes the expected value from 6 to
    // 9, the same value method 2 gives from the start.
    EXPECT_EQ(Module1.w, 9);
}

TEST_F(DrillTest, ByFormulaOnlyGivesTheFormulaPageFromTheStart)
{
    Window1* w = openRun(2, 2);
    scriptAverageSum(0.5);
    start(w);
    EXPECT_EQ(Module1.Eq[1], eq("3x   + x ~ 10 = 0"));
    EXPECT_EQ(Module1.w, 9);
}

// Both factors of a = 4 are 2, and d1 = e1 = 3, so the x terms cancel: (2x + 3)(2x − 3) = 4x² − 9.
// Multiplying through leaves the roots at ±1.50.
TEST_F(DrillTest, ChallengingSumsWithoutXTermAreDoubledOrTripledByTheVariationDraw)
{
    // (2x + 3)(2x − 3) = 4x² − 9: a = 4 split 2·2, d1 = e1 = 3, e1 turns negative.
    struct Row { double variation; int a, c; const char* text; };
    const Row rows[] = {
        {0.8, 8, -18, "8x   ~ 18 = 0"},
        {0.7, 4, -9, "4x   ~ 9 = 0"},   // strict: 0.7 is no doubling
        {0.3, 4, -9, "4x   ~ 9 = 0"},   // nor 0.3 a tripling
        {0.29, 12, -27, "12x   ~ 27 = 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.variation);
        Window1* w = openRun(3);
        ts().script({0.6, 0.3, pick(3, 19), pick(3, 19), 0.7, 0.3, r.variation, 0.5});
        const int before = ts().drawsTaken;
        start(w);
        // This sum takes eight draws, counted from before the start because openRun may already
        // have taken some.
        EXPECT_EQ(ts().drawsTaken - before, 8);
        EXPECT_EQ(Module1.Aa[1], 2);
        EXPECT_EQ(Module1.Ab[1], 2);
        EXPECT_EQ(Module1.A[1], r.a);
        EXPECT_EQ(Module1.B[1], 0);
        EXPECT_EQ(Module1.C[1], r.c);
        EXPECT_EQ(Module1.Ans1s, QStringLiteral("-1.50"));
        EXPECT_EQ(Module1.Ans2s, QStringLiteral("1.50"));
        EXPECT_EQ(Module1.Eq[1], eq(r.text));
        EXPECT_EQ(Module1.w, 7);
        EXPECT_TRUE(w->StaticText11->visible());
    }
}

// Each row sets how many questions came before. With four before, the fifth sum keeps its signs.
// With five before, the sixth is negated, and the negated sum is written constant first.
TEST_F(DrillTest, ChallengingSumsAreNegatedOnlyFromTheSixthQuestionOnAndThenWrittenReversed)
{
    // (x + 2)(3x − 5) = 3x² + x − 10 with a variation draw below 0.2.
    struct Row { int questionsBefore; int method; int a, b, c; const char* text; const char* dp1; int code; };
    const Row rows[] = {
        {4, 0, 3, 1, -10, "3x   + x ~ 10 = 0", "3x", 6},
        {5, 0, -3, -1, 10, "10 ~ x ~ 3x   = 0", "10 ~ x ~ 3x", 8},
        {5, 2, -3, -1, 10, "10 ~ x ~ 3x   = 0", "10 ~ x ~ 3x", 11},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.questionsBefore);
        Window1* w = openRun(3, r.method);
        // N is set directly so this start deals the next question number without answering the
        // earlier sums.
        Module1.N = r.questionsBefore;
        ts().script({0.3, pick(2, 19), pick(5, 19), 0.7, 0.2, 0.1, 0.5});
        start(w);
        const int n = r.questionsBefore + 1;
        EXPECT_EQ(Module1.N, n);
        EXPECT_EQ(Module1.A[n], r.a);
        EXPECT_EQ(Module1.B[n], r.b);
        EXPECT_EQ(Module1.C[n], r.c);
        EXPECT_EQ(Module1.Ans1[n], -2); // negation keeps the roots
        EXPECT_DOUBLE_EQ(Module1.Ans2[n], 1.67);
        EXPECT_EQ(Module1.Eq[n], eq(r.text));
        EXPECT_EQ(Module1.dp1str[n], eq(r.dp1));
        EXPECT_EQ(Module1.dist1[n], vx::dist1For(eq(r.dp1)));
        // The expected value changes with both the negation and the method: 6 for the plain sum, 8
        // when it is negated, 11 when it is negated under method 2.
        EXPECT_EQ(Module1.w, r.code);
        EXPECT_EQ(w->EquationNumber->text(), QString::number(n));
    }
}

// Each row is (x + 1)(Ab·x ± e1). For example, 3x + 2 gives −2/3 = −0.666…, rounded to −0.67, and
// 7x + 1 gives −1/7 = −0.142…, rounded to −0.14.
TEST_F(DrillTest, RootsAreRoundedToHundredths)
{
    // (x + 1)(Ab·x ± e1): the second root is −e1/Ab to hundredths.
    struct Row { int level; std::vector<double> letterDraws; int e1; double g; double root; const char* text; };
    const Row rows[] = {
        {3, {0.3}, 1, 0.7, -0.33, "-0.33"},      // 3x + 1
        {3, {0.3}, 2, 0.7, -0.67, "-0.67"},      // 3x + 2
        {3, {0.95}, 1, 0.7, -0.14, "-0.14"},     // 7x + 1
        {3, {0.8, 0.7}, 5, 0.2, 0.83, "0.83"},   // 6x − 5
        {2, {0.8}, 1, 0.7, -0.5, "-0.50"},       // 2x + 1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Window1* w = openRun(r.level);
        // The letter draws go in front of the scripted ones. The 6x − 5 row needs two of them, the
        // others one.
        for (double v : r.letterDraws) ts().draws.push_back(v);
        ts().script({pick(1, 19), pick(r.e1, 19), 0.7, r.g, 0.5, 0.5});
        start(w);
        // An empty queue shows that the start used every queued draw.
        EXPECT_TRUE(ts().draws.empty());
        EXPECT_EQ(Module1.Ans1[1], -1);
        EXPECT_DOUBLE_EQ(Module1.Ans2[1], r.root);
        EXPECT_EQ(Module1.Ans2s, QString::fromLatin1(r.text));
        EXPECT_EQ(Module1.An2[1], QString::fromLatin1(r.text));
    }
}

// −2x² + 9x − 7 = 0 is 2x² − 9x + 7 = (2x − 7)(x − 1) = 0, so the roots are 1 and 3.5. The sum is
// written constant first, and its minus signs use the en dash.
TEST_F(DrillTest, ByFormulaWithNegativeAAndCWritesTheConstantWithItsDash)
{
    // Level 4 draws a, its sign, b, its sign, c, its sign: −2x² + 9x − 7 = 0, roots 1 and 3.5.
    Window1* w = openRun(4);
    ts().script({pick(2, 99), 0.05, pick(9, 99), 0.5, pick(7, 99), 0.1, 0.5});
    start(w);
    EXPECT_EQ(Module1.A[1], -2);
    EXPECT_EQ(Module1.B[1], 9);
    EXPECT_EQ(Module1.C[1], -7);
    EXPECT_EQ(Module1.Eq[1], eq("~7 + 9x ~ 2x   = 0"));
    EXPECT_EQ(Module1.dp1str[1], eq("~7 + 9x ~ 2x"));
    EXPECT_EQ(Module1.w, 11);
    // The expected 8 here differs from the 10 seen at level 2 and the 12 at level 1.
    EXPECT_EQ(Module1.NQ, 8);
    EXPECT_EQ(Module1.Ans1s, QStringLiteral("1"));
    EXPECT_EQ(Module1.Ans2s, QStringLiteral("3.50"));
    EXPECT_TRUE(w->StaticText11->visible());
    EXPECT_EQ(ts().drawsTaken, 7);
}

TEST_F(DrillTest, EasySumsShowNoTwoDecimalHint)
{
    Window1* w = openRun(1);
    // Five draws give (x + 2)(x + 3) = x² + 5x + 6. Because a = 1, the equation starts with the
    // bare "x".
    ts().script({pick(2, 9), pick(3, 9), 0.7, 0.7, 0.5});
    start(w);
    EXPECT_EQ(Module1.Eq[1], eq("x   + 5x + 6 = 0"));
    EXPECT_EQ(Module1.NQ, 12);
    EXPECT_EQ(Module1.w, 1);
    EXPECT_EQ(ts().drawsTaken, 5); // a = 1 takes no form draw
    EXPECT_FALSE(w->StaticText11->visible());
    EXPECT_TRUE(w->StaticText4->visible());
}

TEST_F(DrillTest, TheOffsetOfTheRaisedTwoGrowsWithTheDigitsOfA)
{
    EXPECT_GT(vx::dist1For(QStringLiteral("10x")), vx::dist1For(QStringLiteral("2x")));
    EXPECT_GT(vx::dist1For(QStringLiteral("2x")), vx::dist1For(QStringLiteral("x")));
}

// Painting before the first sum draws only empty text. After the start, one paint draws the
// equation and the raised "2", and it clears the refresh flag.
TEST_F(DrillTest, TheCanvasDrawsTheSumWithItsRaisedTwoAndServesOneFullRepaint)
{
    Window1* w = openRun(1);

    // Before the first sum: the empty text of element 0 and no "2".
    vx::RecordingGraphics before;
    w->Canvas1_Paint(before);
    for (const auto& t : before.texts()) EXPECT_EQ(t.text, QString());

    ts().script({pick(2, 9), pick(3, 9), 0.7, 0.7, 0.5});
    start(w);
    ASSERT_EQ(Module1.RFresh, 1);
    vx::RecordingGraphics g;
    w->Canvas1_Paint(g);
    const auto texts = g.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, Module1.Eq[1]);
    EXPECT_EQ(texts[0].x, 0);
    // The "2" is drawn 4 pixels above the equation's baseline of 17, and smaller, at 12 instead of
    // 16.
    EXPECT_EQ(texts[0].y, 17);
    EXPECT_EQ(texts[0].font, QStringLiteral("Helvetica"));
    EXPECT_EQ(texts[0].size, 16);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[1].text, QStringLiteral("2"));
    EXPECT_EQ(texts[1].x, Module1.dist1[1]);
    EXPECT_EQ(texts[1].y, 13);
    EXPECT_EQ(texts[1].size, 12);
    EXPECT_TRUE(texts[1].bold);
    // The first paint clears RFresh, and a second paint leaves it at 0.
    EXPECT_EQ(Module1.RFresh, 0);
    w->Canvas1_Paint(g);
    EXPECT_EQ(Module1.RFresh, 0);
}

TEST_F(DrillTest, AScreenReaderHearsTheEquationOnTheCanvas)
{
    Window1* w = openRun(1);
    ts().script({pick(2, 9), pick(3, 9), 0.7, 0.7, 0.5});
    start(w);
    vx::test::settle();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Canvas1->widget());
    ASSERT_NE(a, nullptr);
    // The name read out uses a true superscript "²" where the canvas draws a separate raised "2".
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("x² + 5x + 6 = 0"));
}

TEST_F(DrillTest, TheSumIsDrawnOnTheCanvasAtOnceNotOnlyByItsPaint)
{
    // Counts pixels that are dark (grey below 80) and mostly opaque (alpha above 200), so only
    // drawn text adds to the count.
    const auto darkPixels = [](vx::Canvas* c) {
        const QImage shot = c->widget()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 80 && qAlpha(shot.pixel(x, y)) > 200) ++dark;
        return dark;
    };
    Window1* w = openRun(1);
    // With no Paint handler, any new dark pixels can come only from drawing done during the start.
    w->Canvas1->Paint = nullptr; // only what the start draws itself shows
    const int before = darkPixels(w->Canvas1);
    ts().script({pick(2, 9), pick(3, 9), 0.7, 0.7, 0.5});
    start(w);
    // More than 50 new dark pixels show that the equation was drawn.
    EXPECT_GT(darkPixels(w->Canvas1) - before, 50);
}

// Each sum needs its own queued draws. A repeat of an earlier equation is dropped and generated
// again, using more draws, but the doubled form of an earlier sum counts as new.
TEST_F(DrillTest, ARepeatedEquationIsGeneratedAgainButAMultipleIsNot)
{
    // Level 2 with a = 1: (x + 4)(x − 4) = x² − 16.
    const auto sum = [](double variation) {
        // Six draws for level 2 with a = 1. The variation draw is the last of them and decides
        // whether the sum is doubled.
        for (double v : {0.2, pick(4, 19), pick(4, 19), 0.7, 0.2, variation}) ts().draws.push_back(v);
    };
    Window1* w = openRun(2);
    sum(0.5);
    start(w);
    EXPECT_EQ(Module1.Eq[1], eq("x   ~ 16 = 0"));
    answerWrong(w);

    // Doubled: 2x² − 32 is no repeat of x² − 16 and stands at the first pass.
    sum(0.1);
    ts().script({0.5}); // its form draw
    const int drawsBefore = ts().drawsTaken;
    next(w);
    // Six draws from sum(0.1) plus the form draw give seven, because the doubled sum no longer has
    // a = 1.
    EXPECT_EQ(ts().drawsTaken - drawsBefore, 7);
    EXPECT_EQ(Module1.Eq[2], eq("2x   ~ 32 = 0"));
    EXPECT_EQ(Module1.Flag, 0);
    answerWrong(w);

    // x² − 16 again: thrown away, and the next pass makes x² − 9.
    sum(0.5);
    // These are the six draws used once x² − 16 is dropped. The empty queue at the end shows they
    // were all used.
    ts().script({0.2, pick(3, 19), pick(3, 19), 0.7, 0.2, 0.5});
    next(w);
    EXPECT_EQ(Module1.N, 3);
    EXPECT_EQ(Module1.A[3], 1);
    EXPECT_EQ(Module1.C[3], -9);
    EXPECT_EQ(Module1.Eq[3], eq("x   ~ 9 = 0"));
    EXPECT_EQ(Module1.Flag, 0);
    EXPECT_TRUE(ts().draws.empty());
}

// A wrong answer on the first sum brings up Continue. N is then pushed to 199, so the next
// Continue reaches the 200th sum, and the one after that meets the limit.
TEST_F(DrillTest, ContinueStartsTheNextSumAndStopsAtTheTwoHundredth)
{
    Window1* w = openRun(1);
    start(w);
    // Neither 1000 nor 1001 is a root of the generated sum.
    answer(w, QStringLiteral("1000"), QStringLiteral("1001"));
    EXPECT_TRUE(w->ContinueButton->visible());
    EXPECT_TRUE(w->PrintButton->visible());
    EXPECT_TRUE(w->QuitButton->visible());

    // Setting the read-only flag and HelpUse first shows that Continue resets both for the new
    // sum.
    Module1.N = 199;
    w->Answer1->setReadOnly(true);
    Module1.HelpUse = 1;
    next(w);
    EXPECT_EQ(Module1.N, 200);
    EXPECT_EQ(Module1.QN[200], 200);
    EXPECT_EQ(Module1.HelpUse, 0);
    EXPECT_EQ(Module1.RFresh, 1);
    EXPECT_EQ(w->Answer1->text(), QString());
    EXPECT_FALSE(w->Answer1->readOnly());
    EXPECT_EQ(w->Answer2->text(), QString());
    EXPECT_EQ(w->EquationNumber->text(), QStringLiteral("200"));
    for (vx::Control* c : std::initializer_list<vx::Control*>{w->ContinueButton, w->PrintButton, w->QuitButton, w->StartButton})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_TRUE(w->StartButton->enabled());
    EXPECT_EQ(w->RorWStaticText->text(), QStringLiteral("Type in your answers."));

    answerWrong(w);
    ASSERT_TRUE(w->ContinueButton->visible());
    const QColor before = w->RorWStaticText->textColor();
    // RFresh is cleared so the check below shows that the refused Continue sets it again.
    Module1.RFresh = 0;
    next(w);
    EXPECT_EQ(Module1.N, 200);
    // At the limit, Continue gives one beep and the message. The message colour stays the same,
    // Continue hides, and Print stays for the report.
    EXPECT_EQ(ts().beeps, 1);
    EXPECT_EQ(w->RorWStaticText->text(), QStringLiteral("Maximum number of sums reached. Please print report."));
    EXPECT_EQ(w->RorWStaticText->textColor(), before);
    EXPECT_FALSE(w->ContinueButton->visible());
    EXPECT_TRUE(w->PrintButton->visible());
    EXPECT_EQ(Module1.RFresh, 1);
}

// Only Continue leads to Start once a run is going, and it stops at the limit;
// a Start that met it anyway would write past every per-question array.
TEST_F(DrillTest, StartNeverDealsPastTheTwoHundredthSum)
{
#ifdef QT_FORCE_ASSERTS
    // With forced assertions, pressing Start at the limit stops at an assertion, so nothing below
    // could run.
    GTEST_SKIP() << "the checked build stops at the assertion instead";
#endif
    Window1* w = openRun(1);
    start(w);
    answerWrong(w);
    // N is set to the limit directly, so sum 200 was never dealt and its QN entry is still 0.
    Module1.N = 200;
    const int draws = ts().drawsTaken;
    w->StartButton->setEnabled(true);
    w->StartButton->Push();
    EXPECT_EQ(Module1.N, 200);
    // QN[200] is still 0, no draws are taken and OK stays hidden, so Start dealt nothing.
    EXPECT_EQ(Module1.QN[200], 0);
    EXPECT_EQ(ts().drawsTaken, draws);
    EXPECT_FALSE(w->OKButton->visible());
}

// Level 5 takes no draws. Instead it shows the entry row, with "x" as the letter and "+" in two
// sign fields, and puts the focus in the first coefficient field.
TEST_F(DrillTest, SumsByUserHandOverToTheEntryRow)
{
    Window1* w = openRun(5);
    // The popup is disabled before the start, so the check below shows that the start enables it
    // again.
    w->PopupMenu1->setEnabled(false);
    start(w);
    EXPECT_EQ(Module1.N, 1);
    EXPECT_EQ(Module1.NQ, 10);
    EXPECT_EQ(ts().drawsTaken, 0);
    EXPECT_EQ(Module1.RFresh, 1);
    EXPECT_EQ(Module1.s, 0); // the clock waits for the keyed equation
    EXPECT_EQ(w->EquationNumber->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->HelpButton->enabled());
    EXPECT_EQ(w->HelpButton->caption(), QStringLiteral("Help Me"));
    for (vx::Control* c : std::initializer_list<vx::Control*>{w->EditField5, w->EditField2, w->StaticText23, w->EditField6,
                                                              w->StaticText22, w->EditField1, w->StaticText21, w->EqButton,
                                                              w->StaticText24})
        EXPECT_TRUE(c->visible()) << c->name().toStdString();
    for (vx::Control* c : std::initializer_list<vx::Control*>{w->Canvas1, w->StaticText4, w->Answer1, w->Answer2, w->StaticText11,
                                                              w->StaticText16, w->StaticText19, w->OKButton, w->StartButton})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_EQ(w->EditField5->text(), QString());
    EXPECT_EQ(w->EditField2->text(), QStringLiteral("x"));
    EXPECT_EQ(w->EditField6->text(), QStringLiteral("+"));
    EXPECT_EQ(w->EditField1->text(), QStringLiteral("+"));
    EXPECT_EQ(w->focusedField(), w->EditField5);
    EXPECT_TRUE(w->PopupMenu1->enabled());
    EXPECT_EQ(w->RorWStaticText->text(), QStringLiteral("Please key in a quadratic equation."));
    // This message is in grey 250, unlike the yellow "Type in your answers." used for generated
    // sums.
    EXPECT_EQ(w->RorWStaticText->textColor(), QColor(250, 250, 250));
    EXPECT_EQ(w->StaticText18->textColor(), QColor(255, 255, 255));
    EXPECT_EQ(w->StaticText7->textColor(), QColor(200, 200, 200));
}

} // namespace
