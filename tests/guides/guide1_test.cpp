// The factorisation guide as a pupil meets it: opening, the grid, the factors, the roots and the exits.
#include "guides/guide1.h"
#include "guides/guide2.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "tests/support/question.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <gtest/gtest.h>

using namespace vx;
using vx::test::type;

namespace {

// Orange marks text that gives hover help, grey text is silent, red marks wrong entries and pink
// marks corrections.
const QColor kOrange(255, 145, 23), kGrey(135, 135, 135), kRed(255, 0, 0), kPink(255, 112, 214);

class Guide1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        // DecPt is fixed to "." before Window1 is fetched; every root text typed below uses that
        // point.
        Module1.DecPt = QStringLiteral(".");
        w = Window1::instance();
    }
    // Pending requests are cleared so a guide's requests cannot reach the next test.
    void TearDown() override { clearPendingRequests(); }

    // Question 1, then "Guide Me" with the method given.
    Guide1* guide(int a, int b, int c, double r1, double r2, const char* eq, int method = 0)
    {
        test::setQuestion(1, a, b, c, r1, r2, eq);
        // The expected roots are stored as text in both Ans1s/Ans2s and index 1 of An1/An2.
        Module1.Ans1s = Module1.An1[1] = rootText(r1);
        Module1.Ans2s = Module1.An2[1] = rootText(r2);
        Module1.NQ = 1;
        w->PopupMenu1->setEnabled(true);
        w->PopupMenu1->setListIndex(method);
        w->GuideButton->Push();
        // existing() returns null when no guide opened, which the tests assert against.
        return Guide1::existing();
    }
    // Types a grid: row 1's x-term and constant, row 2's.
    static void grid(Guide1* g, const QString& x1, const QString& c1, const QString& x2, const QString& c2)
    {
        // The fields are emptied first so typing replaces their contents rather than adding to
        // them.
        for (EditField* f : {g->EditField1, g->EditField2, g->EditField3, g->EditField4}) f->setText(QString());
        type(g->EditField1, x1);
        type(g->EditField3, c1);
        type(g->EditField2, x2);
        type(g->EditField4, c2);
    }
    // Types the guide's own expected grid terms, so a test can reach the factor step without
    // working the grid out itself.
    static void rightGrid(Guide1* g) { grid(g, g->A1as, g->dxs, g->A1bs, g->exs); }
    static void factors(Guide1* g, const QString& f1, const QString& f2)
    {
        g->EditField5->setText(QString());
        g->EditField6->setText(QString());
        type(g->EditField5, f1);
        type(g->EditField6, f2);
        // Each call is one press of PushButton3, and co1 counts these presses.
        g->PushButton3->Push();
    }
    Window1* w = nullptr;
};

} // namespace

TEST_F(Guide1Test, OpensOnTheGridWhenTheEquationIsReduced)
{
    Guide1* g = guide(1, 5, 6, -2, -3, "x  + 5x + 6 = 0");
    ASSERT_NE(g, nullptr);
    // A reduced equation opens straight on the grid: its fields are live and the rearrange field
    // EditField8 is hidden.
    EXPECT_EQ(g->controls().size(), 57u);
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Factorise the left hand side of the equation."));
    EXPECT_EQ(g->StaticText13->textColor(), QColor(64, 128, 0));
    EXPECT_EQ(g->StaticText39->textColor(), kOrange);
    EXPECT_EQ(g->StaticText41->textColor(), kOrange);
    EXPECT_EQ(g->StaticText43->textColor(), kGrey);
    EXPECT_EQ(g->StaticText20->text(), QStringLiteral("Place mouse pointer over orange text for more information."));
    EXPECT_TRUE(g->PushButton2->visible());
    EXPECT_FALSE(g->EditField8->visible());
    EXPECT_TRUE(g->EditField1->enabled());
    EXPECT_EQ(g->StaticText11->text(), QStringLiteral("x ="));
    // An1[0] holds "x + 3" even though the first root given is -2.
    EXPECT_EQ(Module1.An1[0], QStringLiteral("x + 3"));
    EXPECT_EQ(Module1.An2[0], QStringLiteral("x + 2"));
    EXPECT_TRUE(g->PushButton5->enabled());
}

TEST_F(Guide1Test, OnlyTheGridFieldsHaveABorder)
{
    Guide1* g = guide(1, 5, 6, -2, -3, "x  + 5x + 6 = 0");
    for (EditField* f : {g->EditField1, g->EditField2, g->EditField3, g->EditField4})
        EXPECT_TRUE(f->hasBorder()) << f->name().toStdString();
    for (EditField* f : {g->EditField8, g->EditField5, g->EditField6, g->EditField10, g->EditField7})
        EXPECT_FALSE(f->hasBorder()) << f->name().toStdString();
}

TEST_F(Guide1Test, OpensOnTheRearrangeStepWithItsMessage)
{
    struct Case {
        int a, b, c;
        double r1, r2;
        const char *eq, *feedback, *warning;
    } cases[] = {
        {2, 10, 12, -2, -3, "2x  + 10x + 12 = 0", "Divide both sides of the equation by 2. Key in the answer.",
         "Dividing each side of the equation by the highest common factor makes it simpler."},
        {2, 5, -3, 0.5, -3, "2x  + 5x = 3", "Please re-arrange the equation in the form ax^2+ bx + c = 0.", ""},
        {4, 6, -4, 0.5, -2, "4x  + 6x = 4", "Divide both sides of the equation by 2. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0."},
        {-1, -5, -6, -2, -3, "–x  – 5x – 6 = 0", "Divide both sides of the equation by -1. Key in the answer.",
         "Dividing each side of the equation by the highest common factor makes it simpler."},
        {-1, 5, 6, 6, -1, "6 + 5x – x  = 0", "Divide both sides of the equation by -1. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0."},
    };
    for (const Case& c : cases) {
        Guide1* g = guide(c.a, c.b, c.c, c.r1, c.r2, c.eq);
        ASSERT_NE(g, nullptr) << c.eq;
        EXPECT_EQ(g->StaticText13->text(), QString::fromUtf8(c.feedback)) << c.eq;
        EXPECT_EQ(g->Warning->text(), QString::fromUtf8(c.warning)) << c.eq;
        EXPECT_TRUE(g->EditField8->visible());
        EXPECT_TRUE(g->PushButton1->visible());
        EXPECT_FALSE(g->EditField1->enabled());
        EXPECT_FALSE(g->PushButton2->visible());
        EXPECT_EQ(g->StaticText39->textColor(), kGrey);
        // Each case's guide is closed so the next call opens its own.
        g->closeNow();
    }
}

TEST_F(Guide1Test, GridFieldsFilterAndSettleWhatIsTyped)
{
    Guide1* g = guide(1, 5, 6, -2, -3, "x  + 5x + 6 = 0");
    // From "0+a3x5" the x-term field keeps only "3x" and shows it grey.
    type(g->EditField1, QStringLiteral("0+a3x5"));
    EXPECT_EQ(g->EditField1->text(), QStringLiteral("3x"));
    EXPECT_EQ(g->EditField1->textColor(), QColor(150, 150, 150));
    // The constant field drops the x and the trailing minus, keeping "12"; a minus typed at
    // position 0 is then accepted.
    type(g->EditField3, QStringLiteral("0x12-"));
    EXPECT_EQ(g->EditField3->text(), QStringLiteral("12"));
    g->EditField3->setSelStart(0);
    type(g->EditField3, QStringLiteral("-"));
    EXPECT_EQ(g->EditField3->text(), QStringLiteral("-12"));
    // Seven digits typed leave six.
    type(g->EditField4, QStringLiteral("1234567"));
    EXPECT_EQ(g->EditField4->text(), QStringLiteral("123456"));
    const int beeps = test::ts().beeps;
    // A capital letter is refused with one beep and a warning, and the field stays empty.
    type(g->EditField2, QStringLiteral("X"));
    EXPECT_EQ(g->Warning->text(), QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters."));
    EXPECT_EQ(test::ts().beeps, beeps + 1);
    EXPECT_EQ(g->EditField2->text(), QString());
    EXPECT_TRUE(g->PushButton2->isDefault());
}

TEST_F(Guide1Test, HoverHelpOnlyWhileOrange)
{
    // With a = 2 and c = -3 the hover texts quote 2x^2 and -3.
    Guide1* g = guide(2, 5, -3, 0.5, -3, "2x  + 5x – 3 = 0");
    ASSERT_NE(g, nullptr);
    g->StaticText39->MouseEnter();
    EXPECT_EQ(g->StaticText20->text(), QStringLiteral("The product of the two terms above the line must be equal to\r"
                                                      "the First Term of the expression which is 2x^2."));
    g->StaticText39->MouseExit();
    EXPECT_EQ(g->StaticText20->text(), QStringLiteral("Place mouse pointer over orange text for more information."));
    g->StaticText41->MouseEnter();
    EXPECT_EQ(g->StaticText20->text(), QStringLiteral("The product of the two terms above the line must be equal to\r"
                                                      "the Last Term of the expression, that is -3."));
    // StaticText20 is emptied so that any text written by a grey hover would show.
    g->StaticText20->setText(QString());
    g->StaticText43->MouseEnter(); // grey: silent
    g->StaticText43->MouseExit();
    EXPECT_EQ(g->StaticText20->text(), QString());
    g->StaticText43->setTextColor(kOrange);
    g->StaticText43->MouseEnter();
    EXPECT_EQ(g->StaticText20->text(), QStringLiteral("The sum of the two terms above the line must be equal to\r"
                                                      "the Middle Term on the left side of the equation, that is +5x."));
    g->StaticText35->setTextColor(kOrange);
    g->StaticText35->MouseEnter();
    EXPECT_EQ(g->StaticText20->text(), QStringLiteral("Multiply vertically down each column and diagonally along the lines."));
    // A colour one unit off orange in blue counts as not orange, so the previous text stays.
    g->StaticText36->setTextColor(QColor(255, 145, 24)); // near orange: silent
    g->StaticText36->MouseEnter();
    EXPECT_EQ(g->StaticText20->text(), QStringLiteral("Multiply vertically down each column and diagonally along the lines."));
}

TEST_F(Guide1Test, AllEmptyGridPromptsWithoutMarkingTheSum)
{
    Guide1* g = guide(1, 5, 6, -2, -3, "x  + 5x + 6 = 0");
    // An empty grid only prompts; neither GuideUse nor grid.co moves, so this press is not
    // counted.
    g->PushButton2->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Please key in your answers."));
    EXPECT_EQ(g->StaticText13->textColor(), QColor(0, 0, 240));
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_EQ(g->grid.co, 0);
}

TEST_F(Guide1Test, WrongGridIsMarkedThenARightOneOpensTheFactorStep)
{
    Guide1* g = guide(2, 5, -3, 0.5, -3, "2x  + 5x – 3 = 0");
    // Row 1 is 2x and 1, row 2 is x and 3: the constants' product 1 × 3 = 3 misses -3, and the
    // diagonal 2x × 3 appears as "+6x".
    grid(g, QStringLiteral("2x"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("3"));
    g->PushButton2->Push();
    EXPECT_EQ(Module1.GuideUse, 1);
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("The wrong answers are in red. Try again."));
    // The wrong constant is rewritten with its sign as "+1" and shown red.
    EXPECT_EQ(g->EditField3->text(), QStringLiteral("+1"));
    EXPECT_EQ(g->EditField3->textColor(), kRed);
    EXPECT_EQ(g->StaticText30->text(), QStringLiteral("+6x"));
    EXPECT_EQ(g->StaticText35->textColor(), kOrange);
    EXPECT_FALSE(g->PushButton2->isDefault());
    // Typing into a red field greys it and empties the labels it feeds.
    g->EditField3->setSelStart(0);
    g->EditField3->setSelLength(1);
    type(g->EditField3, QStringLiteral("-"));
    EXPECT_EQ(g->EditField3->text(), QStringLiteral("-1"));
    EXPECT_EQ(g->StaticText29->text(), QString());
    EXPECT_TRUE(g->PushButton2->isDefault());
    // The corrected grid checks out: x × (-1) + 2x × 3 = 5x and 3 × (-1) = -3.
    grid(g, QStringLiteral("x"), QStringLiteral("3"), QStringLiteral("2x"), QStringLiteral("-1"));
    g->PushButton2->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Yes! All your answers are correct."));
    EXPECT_TRUE(g->EditField5->visible());
    EXPECT_TRUE(g->StaticText17->visible());
    EXPECT_FALSE(g->PushButton2->visible());
    // A right grid locks the grid fields and opens the two factor fields.
    EXPECT_TRUE(g->EditField1->readOnly());
    EXPECT_EQ(g->Warning->text(), QStringLiteral("Please key in the two factors."));
}

TEST_F(Guide1Test, FactorsInEitherOrderOpenTheRootStep)
{
    for (bool swapped : {false, true}) {
        Guide1* g = guide(2, 5, 3, -1, -1.5, "2x  + 5x + 3 = 0");
        rightGrid(g);
        g->PushButton2->Push();
        // The factors are typed as "2x+3" and "1x + 1", and the guide shows them as "2x + 3" and
        // "x + 1".
        const QString p = QStringLiteral("2x+3"), q = QStringLiteral("1x + 1");
        factors(g, swapped ? q : p, swapped ? p : q);
        EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Good! You've got both of them right!"));
        EXPECT_EQ(g->EditField5->text(), swapped ? QStringLiteral("x + 1") : QStringLiteral("2x + 3"));
        EXPECT_EQ(g->StaticText7->text(), g->EditField5->text());
        EXPECT_TRUE(g->StaticText12->visible());
        EXPECT_TRUE(g->EditField7->visible());
        EXPECT_TRUE(g->EditField10->visible());
        EXPECT_FALSE(g->PushButton3->visible());
        // The roots follow the order the factors were typed in.
        type(g->EditField10, swapped ? QStringLiteral("-1") : QStringLiteral("-1.5"));
        type(g->EditField7, swapped ? QStringLiteral("-1.5") : QStringLiteral("-1"));
        g->PushButton4->Push();
        EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Good! You've got them right! Click 'Done'."));
        g->closeNow();
    }
}

TEST_F(Guide1Test, WrongFactorsAreMarkedRedAndFromTheFiftyFirstPressCorrected)
{
    Guide1* g = guide(2, 5, 3, -1, -1.5, "2x  + 5x + 3 = 0");
    rightGrid(g);
    g->PushButton2->Push();
    // An empty second factor is shown as a red "?" with the singular message.
    factors(g, QStringLiteral("2x+3"), QString());
    EXPECT_EQ(g->EditField6->text(), QStringLiteral("?"));
    EXPECT_EQ(g->EditField6->textColor(), kRed);
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Sorry, try again. The wrong answer is in red."));
    // Two wrong factors give the plural message.
    factors(g, QStringLiteral("x+3"), QStringLiteral("x+3"));
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Sorry, try again. The wrong answers are in red."));
    // Presses 3 to 50 leave the wrong factors red and the button shown.
    for (int press = 3; press <= 50; ++press) g->PushButton3->Push();
    EXPECT_EQ(g->EditField5->textColor(), kRed);
    EXPECT_TRUE(g->PushButton3->visible());
    // The 51st press fills in the right factors in pink, locks them and hides the button, and the
    // root step does not open.
    g->PushButton3->Push();
    EXPECT_EQ(g->co1, 51);
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Wrong. The corrections are in pink."));
    EXPECT_EQ(g->EditField5->text(), QStringLiteral("2x + 3"));
    EXPECT_EQ(g->EditField6->text(), QStringLiteral("x + 1"));
    EXPECT_EQ(g->EditField5->textColor(), kPink);
    EXPECT_TRUE(g->EditField5->readOnly());
    EXPECT_FALSE(g->PushButton3->visible());
    EXPECT_FALSE(g->StaticText12->visible()); // no "Either" standing alone
    EXPECT_FALSE(g->EditField10->visible());
}

TEST_F(Guide1Test, AnEmptyFactorPressStartsTheCountAgain)
{
    Guide1* g = guide(1, 5, 6, -2, -3, "x  + 5x + 6 = 0");
    rightGrid(g);
    g->PushButton2->Push();
    for (int i = 0; i < 40; ++i) factors(g, QStringLiteral("x"), QStringLiteral("x"));
    // An empty press sets co1 back to 0, so after forty wrong tries the next right pair counts as
    // press 1.
    factors(g, QString(), QString());
    EXPECT_EQ(g->co1, 0);
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Please key in your answers."));
    factors(g, QStringLiteral("x+2"), QStringLiteral("x+3"));
    EXPECT_EQ(g->co1, 1);
    EXPECT_TRUE(g->EditField10->visible());
}

TEST_F(Guide1Test, RootStepWithTwoRootsToDone)
{
    Guide1* g = guide(2, 5, 3, -1, -1.5, "2x  + 5x + 3 = 0");
    rightGrid(g);
    g->PushButton2->Push();
    factors(g, QStringLiteral("2x+3"), QStringLiteral("x+1"));
    // Both roots empty gives only a prompt.
    g->PushButton4->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Please key in your answers."));
    // Typing a root shows the two-decimal-places warning.
    type(g->EditField7, QStringLiteral("-1"));
    EXPECT_EQ(g->Warning->text(), QStringLiteral("If an answer exceeds 2 decimal places, give the answer correct to 2 decimal places.\r"
                                                 "E.g. 2.995 must be entered as 3.00; not 3."));
    g->PushButton4->Push();
    // The still-empty EditField10 becomes a red "?".
    EXPECT_EQ(g->EditField10->text(), QStringLiteral("?"));
    EXPECT_EQ(g->EditField10->textColor(), kRed);
    g->EditField10->setText(QString());
    // "-1.50" is marked wrong even though it equals -1.5, while EditField7's -1 stays black.
    type(g->EditField10, QStringLiteral("-1.50"));
    g->PushButton4->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Sorry, try again. The wrong answer is in red."));
    EXPECT_EQ(g->EditField10->textColor(), kRed);
    EXPECT_EQ(g->EditField7->textColor(), QColor(0, 0, 0));
    g->EditField10->setText(QString());
    type(g->EditField10, QStringLiteral("-1.5"));
    // Return in EditField10 acts as a press of PushButton4.
    test::press(g->EditField10, Qt::Key_Return);
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Good! You've got them right! Click 'Done'."));
    EXPECT_EQ(g->CButton->caption(), QStringLiteral("Done"));
    // The roots reach Window1 in factor order, -1.5 from 2x + 3 before -1.
    EXPECT_EQ(w->Answer1->text(), QStringLiteral("-1.5"));
    EXPECT_EQ(w->Answer2->text(), QStringLiteral("-1"));
    EXPECT_TRUE(g->StaticText23->visible());
    g->CButton->Push();
    test::settle();
    EXPECT_EQ(Guide1::existing(), nullptr);
    // Done closes the guide, counts one guide mark and sets question 1's indicator to " G".
    EXPECT_EQ(Module1.GuideMarks, 1);
    EXPECT_EQ(Module1.Indicator[1], QStringLiteral(" G"));
}

TEST_F(Guide1Test, RootStepWithOneRoot)
{
    // Question 1 is built by hand with the double root -3, then SimplerEq and GenerateFactors run
    // before the guide is fetched.
    Module1.N = 1;
    Module1.A[1] = 1;
    Module1.B[1] = 6;
    Module1.C[1] = 9;
    Module1.Ans1[1] = Module1.Ans2[1] = -3;
    Module1.Eq[1] = QStringLiteral("x  + 6x + 9 = 0");
    Module1.V[1] = QStringLiteral("x");
    Module1.SimplerEq();
    Module1.GenerateFactors();
    Guide1* g = Guide1::instance();
    // With a double root both grid rows hold the same terms.
    EXPECT_EQ(g->A1bs, g->A1as);
    EXPECT_EQ(g->exs, g->dxs);
    rightGrid(g);
    g->PushButton2->Push();
    factors(g, QStringLiteral("x+3"), QStringLiteral("x+3"));
    // Only one root field is shown, with no "Either".
    EXPECT_FALSE(g->StaticText12->visible());
    EXPECT_FALSE(g->EditField7->visible());
    g->PushButton4->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Please key in the answer."));
    type(g->EditField10, QStringLiteral("3"));
    g->PushButton4->Push();
    // A wrong single root gets a blue message, but its field is not turned red.
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Sorry, your answer is wrong. Please try again."));
    EXPECT_EQ(g->StaticText13->textColor(), QColor(0, 0, 240));
    EXPECT_NE(g->EditField10->textColor(), kRed);
    g->EditField10->setText(QStringLiteral("-3"));
    g->PushButton4->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Good! That's the correct answer! Click 'Done'."));
    EXPECT_EQ(w->Answer1->text(), QStringLiteral("-3"));
    // Answer2 is left empty for a single root.
    EXPECT_EQ(w->Answer2->text(), QString());
}

TEST_F(Guide1Test, DoByFormulaEmptiesTheAnswersAndSwitches)
{
    Guide1* g = guide(1, 5, 6, -2, -3, "x  + 5x + 6 = 0");
    w->Answer1->setText(QStringLiteral("7"));
    // PushButton5 closes Guide1, empties Window1's Answer1 and opens Guide2.
    g->PushButton5->Push();
    test::settle();
    EXPECT_EQ(Guide1::existing(), nullptr);
    EXPECT_EQ(w->Answer1->text(), QString());
    ASSERT_NE(Guide2::existing(), nullptr);
    Guide2::existing()->closeNow();
    test::settle();

    g = guide(1, 5, 6, -2, -3, "x  + 5x + 6 = 0", 1);
    // Under method 1 PushButton5 is disabled, and closing gives no mark.
    EXPECT_FALSE(g->PushButton5->enabled());
    g->CButton->Push(); // "Exit Guide" only closes
    test::settle();
    EXPECT_EQ(Guide1::existing(), nullptr);
    EXPECT_EQ(Module1.GuideMarks, 0);
}

TEST_F(Guide1Test, RearrangeStepOpensTheGridWhenRight)
{
    Guide1* g = guide(2, 10, 12, -2, -3, "2x  + 10x + 12 = 0");
    // An empty press only prompts and leaves GuideUse at 0.
    g->PushButton1->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Please key in your answer."));
    EXPECT_EQ(Module1.GuideUse, 0);
    // "02x^2+10x+12" is reformatted to "2x^2 + 10x + 12" and marked red because it is not yet
    // divided, which counts one guide use.
    type(g->EditField8, QStringLiteral("02x^2+10x+12"));
    test::press(g->EditField8, Qt::Key_Return);
    EXPECT_EQ(g->EditField8->text(), QStringLiteral("2x^2 + 10x + 12"));
    EXPECT_EQ(g->EditField8->textColor(), kRed);
    EXPECT_EQ(g->Warning->text(), QStringLiteral("Divide both sides of the equation by 2."));
    EXPECT_EQ(Module1.GuideUse, 1);
    g->EditField8->setText(QString());
    // Dividing 2, 10 and 12 by 2 gives 1, 5 and 6, so "1x^2+5x+6" is accepted and the grid step
    // opens.
    type(g->EditField8, QStringLiteral("1x^2+5x+6"));
    g->PushButton1->Push();
    EXPECT_EQ(g->StaticText13->text(), QStringLiteral("Good! You've got it right!"));
    EXPECT_EQ(g->Warning->text(), QStringLiteral("Factorise the left hand side of the equation."));
    EXPECT_FALSE(g->EditField8->visible());
    EXPECT_FALSE(g->PushButton1->visible());
    EXPECT_TRUE(g->EditField1->enabled());
    EXPECT_TRUE(g->PushButton2->visible());
    EXPECT_EQ(g->StaticText39->textColor(), kOrange);
    EXPECT_EQ(g->StaticText2->text(), QString());
    // The grid of the reduced equation goes on as usual.
    rightGrid(g);
    g->PushButton2->Push();
    EXPECT_TRUE(g->EditField5->visible());
}
