// Lesson 3: its four factor pairs of -6 against the fixed first column x over
// 5x, the Check pad's verdicts and the four-step solution.
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision3.h"
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

class Lesson3 : public ::testing::Test {
protected:
    void SetUp() override { w = Revision3::instance(); }
    // k runs 0 to 3 for RadioButton1 to RadioButton4.
    RadioButton* option(int k) const { return std::array{w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4}[k]; }
    bool rect(int n) { return shown(w, QStringLiteral("Rectangle%1").arg(n)); }
    // Closes the window through CButton, settles events and takes the instance again, so each case
    // starts from the opening state.
    void reopen()
    {
        w->ctl<PushButton>("CButton")->Push();
        test::settle();
        w = Revision3::instance();
    }
    Revision3* w = nullptr;
};

} // namespace

TEST_F(Lesson3, EveryOptionIsJudgedByItsLeftMiddleTerm)
{
    struct Case {
        const char* a; const char* b; const char* e; const char* e1; const char* verdict;
    };
    // Cell 29 is 5x times a, and cell 30 is x times b. For the last option, 5x·(-3) + x·(+2) =
    // -13x, which matches the equation, so only that option is Correct. For the first, 5x·1 +
    // x·(-6) = -x.
    const Case cases[] = {
        {"+1", "- 6", "- x", "+ x", "Wrong"},
        {"+ 2", "- 3", "+7x", "-7x", "Wrong"},
        {"- 6", "+1", "- 29x", "+ 29x", "Wrong"},
        {"- 3", "+ 2", "-13x", "+13x", "Correct"},
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        reopen();
        EXPECT_EQ(textOf(w, 4), "Place mouse pointer over the blue text for more information.");
        test::click(option(k));
        for (int other = 0; other < 4; ++other) EXPECT_EQ(option(other)->value(), other == k);
        EXPECT_EQ(textOf(w, 4), "Place mouse pointer over each blue '?' and blue text for more information.");
        EXPECT_EQ(textOf(w, 24), cases[k].a);
        EXPECT_EQ(textOf(w, 25), cases[k].b);
        EXPECT_EQ(textOf(w, 28), "- 6");
        EXPECT_EQ(textOf(w, 18), "- 6");
        workDiagram(w, true);
        workDiagram(w, false);
        EXPECT_EQ(textOf(w, 31), cases[k].e);
        EXPECT_EQ(textOf(w, 21), cases[k].e1);
        EXPECT_EQ(check(w), cases[k].verdict);
        // A wrong verdict names both middle terms against -13x and shows StaticText63.
        if (k < 3) {
            EXPECT_EQ(info(w), QStringLiteral("The factors are wrong because the Middle Terms (%1) and (%2) are different from "
                                              "(-13x), the Middle Term on the left hand side of the equation.")
                                   .arg(cases[k].e, cases[k].e1));
            EXPECT_TRUE(shown(w, 63));
        } else {
            EXPECT_EQ(info(w), "The correct factors are (x - 3) and (5x + 2) as their product results in the correct\r"
                               "First Term, Last Term and Middle Term on the left hand side of the equation.");
            // The Correct verdict here shows Rectangle2 and not Rectangle3.
            EXPECT_TRUE(rect(2));
            EXPECT_FALSE(rect(3));
        }
        pointAway(w);
        EXPECT_EQ(padFill(w), QColor(255, 249, 191));
        // PushButton5, the Continue, is left showing only for the correct option.
        EXPECT_EQ(shown(w, QStringLiteral("PushButton5")), k == 3);
    }
}

TEST_F(Lesson3, TheCorrectPairNeedsOnlyItsLeftDiagramAndNamesItsFactors)
{
    // Unlike lesson 2, the correct option with only its right diagram worked still gets Wait. The
    // left diagram has to be worked by pointing at 29, 30 and 31 before the pad says Correct.
    test::click(w->RadioButton4);
    workDiagram(w, false);
    EXPECT_EQ(check(w), "Wait");
    pointAway(w);
    point(w, 29);
    EXPECT_EQ(info(w), "This is the product of 5x and (- 3).");
    point(w, 30);
    EXPECT_EQ(info(w), "This is the product of x and (+ 2).");
    point(w, 26);
    EXPECT_EQ(info(w), "This is the product of x and 5x.");
    point(w, 31);
    pointAway(w);
    // Labels 10 and 6 carry the chosen factors, and 7 and 33 carry the same pair with the
    // constants' signs flipped.
    EXPECT_EQ(textOf(w, 10), "Factor:  (x - 3) -->");
    EXPECT_EQ(textOf(w, 6), "Factor:  (5x + 2) -->");
    EXPECT_EQ(textOf(w, 7), "Factor:  (x + 3) -->");
    EXPECT_EQ(textOf(w, 33), "Factor:  (5x - 2) -->");
    EXPECT_EQ(check(w), "Correct");
}

TEST_F(Lesson3, TheOrderNoteExplainsOnTwoLines)
{
    point(w, 56);
    EXPECT_EQ(info(w), "Either place x above 5x as shown or 5x above x. Do not re-arrange after that. Try out various "
                       "combinations of the factors of (-6) to get the right middle term.");
    EXPECT_TRUE(rect(4));
    pointAway(w);
    EXPECT_EQ(info(w), "");
    EXPECT_FALSE(rect(4));
}

TEST_F(Lesson3, BeforeAnyChoiceThePadAsksForOne)
{
    EXPECT_EQ(check(w), "Hold 0n");
    EXPECT_EQ(info(w), "Please click on a button above to select the factors.");
    EXPECT_TRUE(rect(5));
}

TEST_F(Lesson3, FourPressesShowTheSolutionDownToTheRoots)
{
    test::click(w->RadioButton4);
    workDiagram(w, true);
    check(w);
    pointAway(w);
    EXPECT_EQ(textOf(w, 45), "Next, express the left hand side of the quadratic equation in factors:");
    auto* cont = w->ctl<PushButton>("PushButton5");
    // Each of the four Continue presses must uncover at least these cells.
    const std::vector<int> steps[] = {{3, 59}, {9}, {49}, {58}};
    for (const auto& step : steps) {
        test::click(cont);
        for (int n : step) EXPECT_TRUE(shown(w, n)) << n;
    }
    EXPECT_FALSE(cont->visible());
    // The roots of (x - 3)(5x + 2) = 0 are 3 and -2/5.
    EXPECT_EQ(textOf(w, 58), "x = 3     or       x  = -0.4     (Answer)");
    point(w, 59);
    EXPECT_TRUE(shown(w, 60));
    EXPECT_TRUE(shown(w, 61));
    pointAway(w);
    EXPECT_FALSE(shown(w, 60));
    check(w);
    pointAway(w);
    EXPECT_FALSE(cont->visible());
    // Another option hides every solution cell and restores the pad heading.
    test::click(w->RadioButton1);
    for (int n : {3, 59, 9, 49, 58}) EXPECT_FALSE(shown(w, n)) << n;
    EXPECT_EQ(textOf(w, 45), "Check whether the factors selected are correct:");
}
