// Lesson 6: its two worked examples uncovered line by line, the hint markers,
// and Back offered only when the method allows lesson 5.
#include "app/window1.h"
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision6.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

using Names = std::set<QString>;

// Labels and buttons visible when the window opens, before any Continue press.
const std::set<QString> kAtRest = Names({"Rectangle1", "Rectangle2", "StaticText11", "StaticText2", "StaticText52",
                                         "PushButton2", "CButton", "NextButton", "BackButton", "StaticText1"});

// Presses whichever Continue is showing, n times.
void pressOn(Revision6* w, int n)
{
    // Uses PushButton2 while it is visible and PushButton1 once PushButton2 has been hidden, so a
    // test can advance the chain without tracking which button is current.
    for (int i = 0; i < n; ++i) (w->PushButton2->visible() ? w->PushButton2 : w->PushButton1)->Push();
}

class Lesson6 : public ::testing::Test {
protected:
    void SetUp() override { w = Revision6::instance(); }
    Revision6* w = nullptr;
};

} // namespace

TEST_F(Lesson6, OpensWithTheFirstStatementAndAnEmptyBand)
{
    EXPECT_EQ(visibleNames(w), kAtRest);
    EXPECT_EQ(w->title(), "Vantorix");
    EXPECT_EQ(w->content()->size(), QSize(680, 510));
    EXPECT_EQ(w->frame(), Frame::MovableModal);
    EXPECT_EQ(w->defaultButton(), nullptr);
    EXPECT_EQ(w->cancelButton()->name(), "CButton");
    EXPECT_EQ(textOf(w, 11), "When a quadratic equation cannot be solved by factorisation, we may use a method called "
                             "\"Completing the Squares\".");
}

// Presses one to seven use PushButton2 for the first example. Presses eight to fifteen use
// PushButton1, which the seventh press shows, for the second example.
TEST_F(Lesson6, FifteenPressesUncoverBothExamplesOneLineEach)
{
    struct Press {
        const char* button;
        std::set<QString> adds;
    };
    const Press presses[] = {
        {"PushButton2", Names({"StaticText3", "StaticText4", "StaticText56", "StaticText58"})},
        {"PushButton2", Names({"StaticText6", "StaticText7", "StaticText8", "StaticText9", "StaticText59"})},
        {"PushButton2", Names({"StaticText5", "StaticText10", "StaticText51", "StaticText53"})},
        {"PushButton2", Names({"StaticText12", "StaticText13", "StaticText37"})},
        {"PushButton2", Names({"StaticText44", "StaticText31", "StaticText64", "Line3"})},
        {"PushButton2", Names({"StaticText14", "StaticText66", "StaticText70", "StaticText71", "Line2", "Line5"})},
        {"PushButton2", Names({"StaticText15", "StaticText50", "PushButton1"})},
        {"PushButton1", Names({"StaticText16", "StaticText19"})},
        {"PushButton1", Names({"StaticText17", "StaticText18", "StaticText62"})},
        {"PushButton1", Names({"StaticText20", "StaticText26"})},
        {"PushButton1", Names({"StaticText22", "StaticText23", "StaticText24", "StaticText25", "StaticText33"})},
        {"PushButton1", Names({"StaticText21", "StaticText27", "StaticText54", "StaticText55"})},
        {"PushButton1", Names({"StaticText28", "StaticText29", "StaticText43"})},
        {"PushButton1", Names({"StaticText35", "StaticText49", "StaticText65", "Line4"})},
        {"PushButton1", Names({"StaticText30", "StaticText68", "StaticText72", "StaticText73", "Line6", "Line7"})},
    };
    std::set<QString> expected = kAtRest;
    int i = 0;
    for (const Press& p : presses) {
        SCOPED_TRACE(++i);
        test::click(w->ctl<PushButton>(p.button));
        expected.insert(p.adds.begin(), p.adds.end());
        // The seventh press hides PushButton2 as it shows PushButton1, and the fifteenth press
        // hides PushButton1, leaving no Continue.
        if (i == 7) expected.erase("PushButton2");
        if (i == 15) expected.erase("PushButton1");
        // Comparing the whole visible set catches a label shown too early as well as one that is
        // missing.
        EXPECT_EQ(visibleNames(w), expected);
    }
    EXPECT_EQ(textOf(w, 56), "Place mouse pointer over each '?' for more information.");
    EXPECT_EQ(colourOf(w, 56), QColor(237, 24, 30));
    // \r splits a label's text into lines.
    EXPECT_EQ(textOf(w, 14), "      x  = 3 +    11   or  3 -   11\r      x  = 6.32  or  -0.32   (2 decimal places)  (Answer)");
    EXPECT_EQ(textOf(w, 30), QStringLiteral("            x  =  -2 +    3  or  -2 -    3\r"
                                            "            x  ≈  -0.27    or  -3.73   (2 decimal places)  (Answer)"));
}

TEST_F(Lesson6, TheSecondContinueWaitsForTheFirstExample)
{
    w->PushButton1->Push(); // hidden, but a push would still run it: it must find nothing to show
    EXPECT_FALSE(shown(w, 16));
    // Six presses stop one short of the press that shows PushButton1, so it is still hidden and
    // the second example's first line has not appeared.
    pressOn(w, 6);
    EXPECT_FALSE(w->PushButton1->visible());
    EXPECT_FALSE(shown(w, 16));
}

TEST_F(Lesson6, EachMarkerShowsOnlyItsOwnHintsWhilePointedAt)
{
    pressOn(w, 15);
    // Each marker number is paired with the labels it alone should show while pointed at. Markers
    // 37 and 43 each open five.
    const std::pair<int, std::vector<int>> markers[] = {
        {58, {60}}, {59, {39}}, {37, {57, 38, 45, 46, 47}}, {31, {32}}, {66, {67}},
        {62, {63}}, {33, {34}}, {43, {61, 40, 41, 42, 48}}, {35, {36}}, {68, {69}},
    };
    for (const auto& [marker, hints] : markers) expectOnlyItsHints(w, marker, hints);
    EXPECT_EQ(textOf(w, 38), "Formula: a   - 2ab + b   = (a - b)\r\r        ");
    EXPECT_EQ(textOf(w, 41), "Formula: a   + 2ab + b   = (a + b)\r\r        ");
    EXPECT_EQ(colourOf(w, 45), QColor(24, 34, 205));
}

TEST_F(Lesson6, MovingBetweenCloseMarkersSwapsTheirHints)
{
    // Label 43 appears on the thirteenth press and 35 on the fourteenth, so both markers are
    // showing.
    pressOn(w, 14);
    point(w, 43);
    EXPECT_TRUE(shown(w, 61));
    // Pointing straight from 43 to 35, without pointing away in between, must hide 61 and show 36.
    point(w, 35);
    EXPECT_FALSE(shown(w, 61));
    EXPECT_EQ(textOf(w, 43), "?");
    EXPECT_TRUE(shown(w, 36));
}

TEST_F(Lesson6, PointingAtMarkersNeverMovesTheChain)
{
    point(w, 58); // not shown yet: nothing answers
    EXPECT_FALSE(shown(w, 60));
    pressOn(w, 4);
    // Four presses show markers 58, 59 and 37. Pointing at them and then away must leave the chain
    // at press four, so the next press shows press five's label 44 and not press six's 14.
    for (int m : {58, 59, 37}) point(w, m);
    pointAway(w);
    pressOn(w, 1);
    EXPECT_TRUE(shown(w, 44));
    EXPECT_FALSE(shown(w, 14));
}

TEST(Lesson6Back, OfferedUnlessTheMethodIsFormulaOnly)
{
    for (int code : {0, 1, 2}) {
        SCOPED_TRACE(code);
        // Index 2 of the method menu must hide Back, while 0 and 1 show it.
        Window1::instance()->PopupMenu1->setListIndex(code);
        Revision6* w = Revision6::instance();
        EXPECT_EQ(w->BackButton->visible(), code != 2);
        // Only a new window reads the method again.
        Window1::instance()->PopupMenu1->setListIndex(code == 2 ? 0 : 2);
        // instance() returns the window already open, so its Back keeps the state it read first.
        EXPECT_EQ(Revision6::instance(), w);
        EXPECT_EQ(w->BackButton->visible(), code != 2);
        // Closing the window and letting events settle makes the next round's instance() build a
        // new window that reads the method afresh.
        w->Close();
        test::settle();
    }
}
