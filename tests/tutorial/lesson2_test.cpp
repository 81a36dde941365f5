// Lesson 2: the factor-pair options, the diagram cells under the pointer, the
// info bar, the Check pad and the solution.
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision2.h"
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

// Colour of the cell labels once an option is chosen. The first-term labels 39 and 40 stay kBlue
// instead.
const QColor kChosenBlue(23, 33, 204);

class Lesson2 : public ::testing::Test {
protected:
    void SetUp() override { w = Revision2::instance(); }
    // k 0 and 1 select RadioButton1 and RadioButton2; any other k selects RadioButton3.
    void choose(int k) { test::click(k == 0 ? w->RadioButton1 : k == 1 ? w->RadioButton2 : w->RadioButton3); }
    // Whether RectangleN is shown; these rectangles appear together with particular messages.
    bool rect(int n) { return shown(w, QStringLiteral("Rectangle%1").arg(n)); }
    Revision2* w = nullptr;
};

} // namespace

TEST_F(Lesson2, EachOptionLoadsItsPairIntoBothDiagrams)
{
    // For one option: the pair loaded into cells 24 and 25, the same pair with its signs flipped
    // in cells 14 and 15, and the text cell 28 shows.
    struct Load {
        const char* a; const char* b; const char* a1; const char* b1; const char* leftLast;
    };
    // For option 1, "+ 2" and "-10" go to 24 and 25, and "- 2" and "+10" go to 14 and 15. Their
    // product, -20, is the last term that cell 18 always shows. Cell 28's spacing differs for the
    // third option ("-20").
    const Load loads[] = {{"+1", "- 20", "-1", "+20", "- 20"}, {"+ 2", "-10", "- 2", "+10", "- 20"}, {"+ 4", "- 5", "- 4", "+ 5", "-20"}};
    // The test returns to option 0 last, after earlier rounds have worked the left diagram. This
    // proves that a new choice reloads the cells and hides their results again.
    for (int k : {0, 1, 2, 0}) {
        SCOPED_TRACE(k);
        choose(k);
        EXPECT_TRUE((k == 0 ? w->RadioButton1 : k == 1 ? w->RadioButton2 : w->RadioButton3)->value());
        EXPECT_EQ(textOf(w, 24), loads[k].a);
        EXPECT_EQ(textOf(w, 25), loads[k].b);
        EXPECT_EQ(textOf(w, 14), loads[k].a1);
        EXPECT_EQ(textOf(w, 15), loads[k].b1);
        EXPECT_EQ(textOf(w, 28), loads[k].leftLast);
        EXPECT_EQ(textOf(w, 18), "- 20");
        // After every choice the six product and sum cells are visible but unrevealed, even when
        // the previous round revealed them.
        for (int n : {29, 30, 31, 19, 20, 21}) {
            EXPECT_TRUE(shown(w, n)) << n;
            EXPECT_EQ(textOf(w, n), kUnrevealed) << n;
        }
        for (int n : {35, 36, 37, 38, 41, 42, 43, 44}) EXPECT_EQ(colourOf(w, n), kChosenBlue) << n;
        for (int n : {39, 40}) EXPECT_EQ(colourOf(w, n), kBlue) << n;
        EXPECT_EQ(textOf(w, 45), "Check whether the factors selected are correct:");
        workDiagram(w, true);
    }
}

TEST_F(Lesson2, BeforeAnyChoiceOnlyTheFirstTermsExplainThemselves)
{
    EXPECT_EQ(colourOf(w, 35), kGrey);
    EXPECT_EQ(textOf(w, 45), "Check whether the factors selected are correct:\r");
    // Before any choice only the first-term cells (26, 16, 39, 40) give a message. An empty string
    // means pointing must leave the info bar empty.
    const std::pair<int, const char*> answers[] = {
        {26, "This is the product of x and x."}, {16, "This is the product of x and x."},
        {39, "This must be the same as the First Term on the left hand side of the equation."},
        {40, "This must be the same as the First Term on the left hand side of the equation."},
        {28, ""}, {18, ""}, {35, ""}, {36, ""}, {38, ""}, {41, ""}, {42, ""}, {43, ""}, {44, ""},
    };
    for (const auto& [n, message] : answers) {
        SCOPED_TRACE(n);
        point(w, n);
        EXPECT_EQ(info(w), message);
        // Rectangle5 must show exactly when the message is non-empty, and Rectangle4 never for
        // these cells.
        EXPECT_EQ(rect(5), *message != 0);
        EXPECT_FALSE(rect(4));
        pointAway(w);
        EXPECT_EQ(info(w), "");
        EXPECT_FALSE(rect(5));
    }
}

TEST_F(Lesson2, PointingRevealsProductsThenTheSumThenLabelsTheFactors)
{
    choose(1);
    // Pointing at the right sum before its two products only gives a refusal and leaves the cell
    // unrevealed. Label 38 refuses in the same way until 19 and 20 are revealed.
    point(w, 21);
    EXPECT_EQ(info(w), "Please place mouse pointer on each '?' above to complete the working before checking here.");
    EXPECT_EQ(textOf(w, 21), kUnrevealed);
    point(w, 38);
    EXPECT_EQ(info(w), "Please place mouse pointer on each '?' above the horizontal line to complete the working before checking here.");
    point(w, 19);
    EXPECT_EQ(info(w), "This is the product of x and (- 2).");
    EXPECT_EQ(textOf(w, 19), "- 2x");
    point(w, 20);
    EXPECT_EQ(info(w), "This is the product of x and (+10).");
    point(w, 38);
    EXPECT_EQ(info(w), "Add the two terms (- 2x) and (+10x) to get the Middle Term.");
    // The left diagram does not respond while the right one is being worked.
    point(w, 31); // the left diagram stays locked
    EXPECT_EQ(textOf(w, 31), kUnrevealed);
    // With both products shown, pointing reveals the sum -2x + 10x = "+ 8x". Rectangle4 shows only
    // while the pointer rests there.
    point(w, 21);
    EXPECT_EQ(info(w), "This is sum of (- 2x) and (+10x).\rIs it the same as the Middle Term on the left hand side of the equation?");
    EXPECT_TRUE(rect(4));
    EXPECT_EQ(textOf(w, 21), "+ 8x");
    pointAway(w);
    EXPECT_FALSE(rect(4));
    // Revealing the right sum fills the factor labels 7 and 33 from the chosen pair, while label
    // 10 stays empty.
    EXPECT_EQ(textOf(w, 7), "Factor:  (x - 2) -->");
    EXPECT_EQ(textOf(w, 33), "Factor:  (x +10) -->");
    EXPECT_EQ(textOf(w, 10), "");
    point(w, 44);
    EXPECT_EQ(info(w), "Is the above term the same as the Middle Term on the left hand side of the equation?\rIf it is, then the factors are correct.");
    point(w, 18);
    EXPECT_EQ(info(w), "This is the product of (- 2) and (+10).");
    workDiagram(w, true);
    EXPECT_EQ(textOf(w, 31), "- 8x");
    point(w, 31);
    EXPECT_EQ(info(w).left(20), "This is the sum of (");
    // Another option puts every cell back.
    choose(0);
    for (int n : {29, 30, 31, 19, 20, 21}) EXPECT_EQ(textOf(w, n), kUnrevealed) << n;
    for (int n : {10, 6, 7, 33}) EXPECT_EQ(textOf(w, n), "") << n;
    // The four flags of w->tf must add up to zero after the new choice.
    EXPECT_EQ(w->tf.left.upperFlag + w->tf.left.lowerFlag + w->tf.right.upperFlag + w->tf.right.lowerFlag, 0);
}

TEST_F(Lesson2, TheCheckPadJudgesWhatTheSumCellsShow)
{
    struct Case {
        // -1 means no option is chosen; otherwise it is the index passed to choose().
        int option;          // -1: none chosen
        bool left, right;    // diagrams worked
        const char* label;
        QColor fill;
        const char* message;
        // The rectangles that must show with the verdict; all others must be hidden.
        std::vector<int> rects; // shown with the verdict
    };
    // Option 1 is judged Correct once its right diagram alone is worked. A wrong option needs both
    // diagrams worked before it is judged Wrong, otherwise the pad says Wait. For option 0, 1x -
    // 20x gives the left middle term -19x, and the right diagram gives +19x; neither equals +8x.
    const Case cases[] = {
        {-1, false, false, "Hold 0n", QColor(255, 0, 0), "Please click on a button above to select the factors.", {5}},
        {1, true, false, "Wait", QColor(255, 199, 10), "Please place mouse pointer on each blue '?' to complete the working before checking here.", {5}},
        {0, false, true, "Wait", QColor(255, 199, 10), "Please place mouse pointer on each blue '?' to complete the working before checking here.", {5}},
        {1, false, true, "Correct", QColor(153, 255, 46),
         "The correct factors are (x - 2) and (x +10) as their product results in the correct\r"
         "First Term, Last Term and Middle Term on the left hand side of the equation.", {1, 3, 4}},
        {0, true, true, "Wrong", QColor(255, 142, 190),
         "The factors are wrong because the Middle Terms (-19x) and (+19x) are different from (+ 8x), the Middle Term on the left hand side of the equation.",
         {1, 2, 3, 4}},
        {2, true, true, "Wrong", QColor(255, 142, 190),
         "The factors are wrong because the Middle Terms (- x) and (+ x) are different from (+ 8x), the Middle Term on the left hand side of the equation.",
         {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case closes the window with CButton, lets events settle and takes the instance
        // again, so the case starts from the opening state.
        w->ctl<PushButton>("CButton")->Push();
        test::settle();
        w = Revision2::instance();
        if (c.option >= 0) choose(c.option);
        if (c.left) workDiagram(w, true);
        if (c.right) workDiagram(w, false);
        EXPECT_EQ(check(w), c.label);
        EXPECT_EQ(padFill(w), c.fill);
        EXPECT_EQ(info(w), c.message);
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(rect(r), std::find(c.rects.begin(), c.rects.end(), r) != c.rects.end()) << r;
        EXPECT_EQ(shown(w, 58), QString(c.label) == "Wrong");
        pointAway(w);
        EXPECT_EQ(padLabel(w), "Check");
        EXPECT_EQ(padFill(w), QColor(255, 250, 191));
        EXPECT_EQ(info(w), "");
        for (int r = 1; r <= 5; ++r) EXPECT_FALSE(rect(r)) << r;
        EXPECT_EQ(shown(w, 58), QString(c.label) == "Wrong"); // the retry note stays
        // PushButton4, the Continue, becomes visible only after a Correct verdict.
        EXPECT_EQ(shown(w, QStringLiteral("PushButton4")), QString(c.label) == "Correct");
        EXPECT_EQ(textOf(w, 45), QString(c.label) == "Correct" ? "Next, express the left hand side of the quadratic equation in factors:"
                                                                : c.option < 0 ? "Check whether the factors selected are correct:\r"
                                                                               : "Check whether the factors selected are correct:");
    }
}

TEST_F(Lesson2, ContinueUncoversTheSolutionAndAnotherOptionTakesItAway)
{
    EXPECT_EQ(padFill(w), QColor(255, 249, 191));
    choose(1);
    workDiagram(w, false);
    check(w);
    pointAway(w);
    auto* cont = w->ctl<PushButton>("PushButton4");
    // The cells each Continue press uncovers. seen accumulates them, so every step checks that
    // exactly the cells uncovered so far are shown. Re-checking between presses must not disturb
    // them.
    const std::vector<int> steps[] = {{3, 50}, {9}, {49}, {54}};
    std::set<int> seen;
    for (const auto& step : steps) {
        test::click(cont);
        seen.insert(step.begin(), step.end());
        for (int n : {3, 50, 9, 49, 54}) EXPECT_EQ(shown(w, n), seen.count(n) == 1) << n;
        check(w);
        pointAway(w);
    }
    EXPECT_FALSE(cont->visible());
    // The roots of (x - 2)(x + 10) = 0.
    EXPECT_EQ(textOf(w, 49), "x = 2      or      x  = -10     (Answer)");
    // Marker 50 drops its "?" and shows 52 and 53 only while pointed at.
    point(w, 50);
    EXPECT_EQ(textOf(w, 50), "");
    EXPECT_TRUE(shown(w, 52));
    EXPECT_TRUE(shown(w, 53));
    EXPECT_EQ(textOf(w, 52), " L.H.S:  x   + 8x - 20 = (x - 2)(x +  10).");
    pointAway(w);
    EXPECT_FALSE(shown(w, 52));
    EXPECT_EQ(textOf(w, 50), "?");

    // Another option hides the whole solution and the Continue. Re-checking the correct option
    // brings the Continue back, and the solution starts again from its first step.
    choose(0);
    for (int n : {3, 50, 9, 49, 54}) EXPECT_FALSE(shown(w, n)) << n;
    EXPECT_FALSE(cont->visible());
    EXPECT_EQ(textOf(w, 45), "Check whether the factors selected are correct:");
    choose(1);
    workDiagram(w, false);
    check(w);
    pointAway(w);
    EXPECT_TRUE(cont->visible());
    test::click(cont);
    EXPECT_TRUE(shown(w, 3));
    EXPECT_FALSE(shown(w, 9));
}

TEST_F(Lesson2, OnlyAnUnselectedOptionOffersToBeClicked)
{
    // Only an unselected option answers the pointer. After it is clicked, hovering it again gives
    // nothing.
    test::hoverOver(w->RadioButton2);
    EXPECT_EQ(info(w), "Click to select.");
    EXPECT_TRUE(rect(5));
    test::click(w->RadioButton2);
    EXPECT_EQ(info(w), "");
    EXPECT_FALSE(rect(5));
    pointAway(w);
    test::hoverOver(w->RadioButton2);
    EXPECT_EQ(info(w), "");
    test::hoverOver(w->RadioButton3);
    EXPECT_EQ(info(w), "Click to select.");
    pointAway(w);
    EXPECT_EQ(info(w), "");
    EXPECT_FALSE(rect(5));
}
