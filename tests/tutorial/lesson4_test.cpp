// Lesson 4: the two-stage choice (a factor pair of 6, then one of -10), the
// products of every combination, the Check pad and the five-step solution.
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision4.h"
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

class Lesson4 : public ::testing::Test {
protected:
    void SetUp() override { w = Revision4::instance(); }
    // The second-stage buttons, RadioButton1 to RadioButton4, choose a factor pair of -10.
    // RadioButton5 and RadioButton6 form the first stage.
    RadioButton* second(int k) const { return std::array{w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4}[k]; }
    bool rect(int n) { return shown(w, QStringLiteral("Rectangle%1").arg(n)); }
    Revision4* w = nullptr;
};

} // namespace

TEST_F(Lesson4, OpensWithTheSecondStageLockedAndNoInstruction)
{
    EXPECT_EQ(textOf(w, 4), "");
    // While locked, the second-stage buttons are disabled and ignore both hover and click.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(second(k)->enabled());
        test::hoverOver(second(k));
        EXPECT_EQ(info(w), "");
        test::click(second(k));
        EXPECT_FALSE(second(k)->value());
    }
    for (int n : {35, 36, 37, 38, 39, 40, 41, 42, 43, 44}) EXPECT_EQ(colourOf(w, n), kGrey) << n;
    EXPECT_EQ(check(w), "Hold 0n");
    EXPECT_EQ(info(w), "Please click on a button above to select the factors of 6 and then click on another button \r"
                       "to select the factors of (-10).");
    EXPECT_TRUE(rect(4));
    EXPECT_FALSE(rect(5));
}

TEST_F(Lesson4, AFactorPairOfSixFillsTheFirstColumnsAndOpensTheSecondStage)
{
    struct Stage1 {
        RadioButton* Revision4::*button;
        const char* upper; const char* lower; const char* firstTerm;
    };
    // RadioButton6 puts 2x over 3x. Both pairs multiply to the same first term, which cell 26
    // shows as "6x".
    const Stage1 cases[] = {{&Revision4::RadioButton5, "x", "6x", "This is the product of x and 6x."},
                            {&Revision4::RadioButton6, "2x", "3x", "This is the product of 2x and 3x."}};
    for (const Stage1& c : cases) {
        SCOPED_TRACE(c.upper);
        test::click(w->*c.button);
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(second(k)->enabled());
        EXPECT_EQ(textOf(w, 22), c.upper);
        EXPECT_EQ(textOf(w, 23), c.lower);
        EXPECT_EQ(textOf(w, 12), c.upper);
        EXPECT_EQ(textOf(w, 13), c.lower);
        EXPECT_EQ(textOf(w, 26), "6x");
        EXPECT_TRUE(shown(w, 27));
        EXPECT_EQ(textOf(w, 4), "Place mouse pointer over the blue text for more information.");
        for (int n : {39, 40}) EXPECT_EQ(colourOf(w, n), kBlue);
        for (int n : {35, 36, 37, 38, 41, 42, 43, 44}) EXPECT_EQ(colourOf(w, n), kGrey) << n;
        point(w, 16);
        EXPECT_EQ(info(w), c.firstTerm);
        // Label 36 says nothing until the second stage is chosen. The pad then asks only for the
        // pair of -10.
        point(w, 36);
        EXPECT_EQ(info(w), "");
        EXPECT_EQ(check(w), "Hold 0n");
        EXPECT_EQ(info(w), "Please click on another button above to select the factors of (-10).");
        EXPECT_TRUE(rect(5));
        pointAway(w);
        test::hoverOver(second(0));
        EXPECT_EQ(info(w), "Click to select.");
        pointAway(w);
    }
}

TEST_F(Lesson4, EveryCombinationRevealsItsOwnProducts)
{
    struct Combo {
        int first, second;
        const char* c; const char* d; const char* e; const char* e1;
        const char* upperLine; const char* lowerLine;
    };
    // Cell 29 is the lower x term times cell 24, and cell 30 the upper times cell 25. For pair
    // (1,3), 3x·(-5) + 2x·(+2) = -15x + 4x = -11x, the equation's middle term, so that pair alone
    // is right. For (0,0), 6x·1 + x·(-10) = -4x.
    const Combo combos[] = {
        {0, 0, "+ 6x", "-10x", "- 4x", "+ 4x", "Factor:  (x +1) -->", "Factor:  (6x -10) -->"},
        {0, 1, "+12x", "- 5x", "+7x", "-7x", "Factor:  (x + 2) -->", "Factor:  (6x - 5) -->"},
        {0, 2, "- 60x", "+ x", "- 59x", "+ 59x", "Factor:  (x -10) -->", "Factor:  (6x +1) -->"},
        {0, 3, "- 30x", "+ 2x", "- 28x", "+ 28x", "Factor:  (x - 5) -->", "Factor:  (6x + 2) -->"},
        {1, 0, "+ 3x", "- 20x", "-17x", "+17x", "Factor:  (2x +1) -->", "Factor:  (3x -10) -->"},
        {1, 1, "+ 6x", "-10x", "- 4x", "+ 4x", "Factor:  (2x + 2) -->", "Factor:  (3x - 5) -->"},
        {1, 2, "- 30x", "+ 2x", "- 28x", "+ 28x", "Factor:  (2x -10) -->", "Factor:  (3x +1) -->"},
        {1, 3, "-15x", "+ 4x", "-11x", "+11x", "Factor:  (2x - 5) -->", "Factor:  (3x + 2) -->"},
    };
    for (const Combo& c : combos) {
        SCOPED_TRACE(c.e);
        test::click(c.first == 0 ? w->RadioButton5 : w->RadioButton6);
        test::click(second(c.second));
        EXPECT_EQ(textOf(w, 28), "-10");
        // After the second option the instruction has a doubled space before "text".
        EXPECT_EQ(textOf(w, 4), c.second == 1 ? "Place mouse pointer over each blue '?' and blue  text for more information."
                                              : "Place mouse pointer over each blue '?' and blue text for more information.");
        point(w, 29);
        // The expected hint is built from the current texts of cells 23 and 24, so it follows
        // whatever the combination loaded.
        EXPECT_EQ(info(w), QStringLiteral("This is the product of %1 and (%2).").arg(textOf(w, 23), textOf(w, 24)));
        workDiagram(w, true);
        workDiagram(w, false);
        EXPECT_EQ(textOf(w, 29), c.c);
        EXPECT_EQ(textOf(w, 30), c.d);
        EXPECT_EQ(textOf(w, 31), c.e);
        EXPECT_EQ(textOf(w, 21), c.e1);
        EXPECT_EQ(textOf(w, 10), c.upperLine);
        EXPECT_EQ(textOf(w, 6), c.lowerLine);
        const bool right = c.first == 1 && c.second == 3;
        EXPECT_EQ(check(w), right ? "Correct" : "Wrong");
        if (!right)
            EXPECT_EQ(info(w), QStringLiteral("The factors are wrong because the Middle Terms (%1) and (%2) are different from "
                                              "(-11x), the Middle Term on the left hand side of the equation.")
                                   .arg(c.e, c.e1));
        // StaticText68, the retry note, shows exactly when the verdict is Wrong.
        EXPECT_EQ(shown(w, 68), !right);
        pointAway(w);
    }
}

// A new factor pair of 6 hides the worked diagrams but their cells keep their
// old sums: the pad must not judge those hidden sums.
TEST_F(Lesson4, ANewFactorPairOfSixIsNotJudgedByTheHiddenSums)
{
    struct Case {
        int second;
        bool both;
    };
    // The cases are: the right pair with only its left diagram worked, the right pair with both
    // worked, and a wrong pair with both worked. Each then switches the first stage to
    // RadioButton5.
    for (const Case c : {Case{3, false}, Case{3, true}, Case{0, true}}) {
        SCOPED_TRACE(c.second);
        test::click(w->RadioButton6);
        test::click(second(c.second));
        workDiagram(w, true);
        if (c.both) workDiagram(w, false);
        test::click(w->RadioButton5);
        EXPECT_FALSE(shown(w, 31));
        // The hidden sum cell still holds its earlier value instead of kUnrevealed.
        EXPECT_NE(textOf(w, 31), kUnrevealed); // kept, hidden
        // The pad must ask for the pair of -10 again. There must be no verdict, no Rectangle1, no
        // retry note and no Continue.
        EXPECT_EQ(check(w), "Hold 0n");
        EXPECT_EQ(info(w), "Please click on another button above to select the factors of (-10).");
        EXPECT_FALSE(rect(1));
        EXPECT_FALSE(shown(w, 68));
        pointAway(w);
        EXPECT_FALSE(shown(w, QStringLiteral("PushButton7")));
        EXPECT_EQ(textOf(w, 45), "Check whether the factors selected are correct:");
        point(w, 43);
        EXPECT_EQ(info(w), "");
        pointAway(w);
    }
}

TEST_F(Lesson4, FivePressesShowTheExactAndTheRoundedAnswers)
{
    test::click(w->RadioButton6);
    test::click(w->RadioButton4);
    workDiagram(w, true);
    EXPECT_EQ(check(w), "Correct");
    // The Correct message uses "&&" between the factors, and the comparison is exact.
    EXPECT_EQ(info(w), "The correct factors are (2x - 5) && (3x + 2) as their product results in the correct\r"
                       "First Term, Last Term and Middle Term on the left hand side of the equation.");
    pointAway(w);
    auto* cont = w->ctl<PushButton>("PushButton7");
    ASSERT_TRUE(cont->visible());
    // The cells each of the five Continue presses must uncover.
    const std::vector<int> steps[] = {{3, 63}, {9}, {2}, {56, 58, 59, 60, 61, 64}, {5, 49}};
    for (const auto& step : steps) {
        test::click(cont);
        for (int n : step) EXPECT_TRUE(shown(w, n)) << n;
    }
    EXPECT_FALSE(cont->visible());
    // 5/2 = 2.5, and -2/3 is rounded to -0.67. The answer is padded with fifty spaces before
    // "(Answer.)".
    EXPECT_EQ(textOf(w, 5), "x = 2.5   or      x = -0.67" + QString(50, ' ') + "(Answer.)");
    // Two markers inside the solution, each with the hint numbers it governs.
    const std::pair<int, std::vector<int>> markers[] = {{63, {65, 66}}, {64, {67}}};
    for (const auto& [marker, hints] : markers) expectHintMarker(w, marker, hints);
    // Changing the first-stage choice hides every step of the solution, and RadioButton5 becomes
    // the only first-stage button set.
    test::click(w->RadioButton5);
    for (int n : {3, 63, 9, 2, 56, 58, 59, 60, 61, 64, 5, 49}) EXPECT_FALSE(shown(w, n)) << n;
    EXPECT_TRUE(w->RadioButton6->value() == false && w->RadioButton5->value());
}
