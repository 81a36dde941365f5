// Lesson 7: the ten steps of the derivation, the hint markers and the
// highlight of the halved coefficient.
#include "tests/tutorial/lessontest.h"
#include "tutorial/lesson.h"
#include "tutorial/revision7.h"
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

// Turns a list of control names into a set so it can be merged into the expected visible names.
std::set<QString> asSet(const QStringList& l) { return {l.begin(), l.end()}; }

const std::set<QString> kAtRest = {"Rectangle1", "Rectangle2", "StaticText1", "StaticText11", "StaticText2",
                                   "StaticText52", "PushButton1", "CButton", "NextButton", "BackButton"};

// The labels that marker 98 turns red, as the highlight test below checks.
const int kHighlight[] = {10, 12, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

class Lesson7 : public ::testing::Test {
protected:
    void SetUp() override { w = Revision7::instance(); }
    void press(int n)
    {
        for (int i = 0; i < n; ++i) w->PushButton1->Push();
    }
    Revision7* w = nullptr;
};

} // namespace

TEST_F(Lesson7, OpensWithTheGeneralEquationAndAnEmptyFormulaBox)
{
    EXPECT_EQ(visibleNames(w), kAtRest);
    EXPECT_EQ(textOf(w, 2), "We solve the equation:   ax   + bx + c = 0.");
    EXPECT_EQ(w->ctl<RectangleControl>("Rectangle2")->fillColor(), QColor(193, 255, 132));
    EXPECT_EQ(w->cancelButton()->name(), "CButton");
    EXPECT_EQ(w->defaultButton(), nullptr);
}

TEST_F(Lesson7, TenPressesAddOneStepEachThenContinueGoes)
{
    using namespace vx::lesson;
    // staticTexts and lineNames build control names from numbers. Each entry lists what one press
    // uncovers, in press order.
    const QStringList steps[] = {
        staticTexts({3, 4, 5, 6, 8, 9, 123, 116}),
        staticTexts({7, 10, 12, 13, 14, 15, 95}),
        staticTexts({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 98}),
        staticTexts({32, 33, 34, 35, 36, 38, 39, 42, 43, 44, 46, 47, 102}),
        staticTexts({37, 40, 41, 45, 48, 49, 50, 51, 53, 54, 55, 56}),
        staticTexts({57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 70, 104}),
        staticTexts({69, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81}) + lineNames({1}),
        staticTexts({80, 82, 83, 84, 85, 86, 88, 91, 106}) + lineNames({20, 22}),
        staticTexts({87, 89, 108, 109, 110, 111, 112, 113}) + lineNames({24, 27}),
        staticTexts({90, 92, 93, 94, 96, 99, 100, 114}) + lineNames({23, 25}),
    };
    std::set<QString> expected = kAtRest;
    int i = 0;
    for (const QStringList& step : steps) {
        SCOPED_TRACE(++i);
        test::click(w->PushButton1);
        const std::set<QString> adds = asSet(step);
        expected.insert(adds.begin(), adds.end());
        // The tenth press also hides Continue itself.
        if (i == 10) expected.erase("PushButton1");
        EXPECT_EQ(visibleNames(w), expected);
    }
    EXPECT_EQ(textOf(w, 116), "Place mouse pointer over each '?' for more information.");
    EXPECT_EQ(textOf(w, 87), "x  =                     -");
    EXPECT_EQ(textOf(w, 90), "x  =  ");
    w->PushButton1->Push(); // a push after the end shows nothing more
    EXPECT_EQ(visibleNames(w), expected);
}

TEST_F(Lesson7, EachMarkerShowsItsHintsWhilePointedAt)
{
    press(10);
    const std::pair<int, std::vector<int>> markers[] = {
        {123, {124, 125}}, {95, {97, 117, 118}}, {98, {101}}, {102, {103, 119, 120, 121, 122}},
        {104, {105}},      {106, {107}},         {114, {115}},
    };
    // Every pair is checked after all ten steps, so each marker is already visible.
    for (const auto& [marker, hints] : markers) expectOnlyItsHints(w, marker, hints);
    EXPECT_EQ(textOf(w, 119), "Formula: a   + 2ab + b   = (a + b)\r\r        ");
}

TEST_F(Lesson7, TheStepThreeMarkerReddensExactlyTheHalvedCoefficientAndItsSquares)
{
    press(3);
    // Two rounds show that pointing away restores black and that pointing again reddens once more.
    std::set<int> red(std::begin(kHighlight), std::end(kHighlight));
    for (int round = 0; round < 2; ++round) {
        point(w, 98);
        for (int n = 3; n <= 31; ++n) {
            // Numbers with no control in this window are skipped.
            if (!w->control(nameOf(n))) continue;
            // Only the kHighlight labels go red; every other label from 3 to 31 stays black.
            EXPECT_EQ(colourOf(w, n), red.count(n) ? QColor(255, 0, 0) : QColor(0, 0, 0)) << n;
        }
        pointAway(w);
        for (int n : kHighlight) EXPECT_EQ(colourOf(w, n), QColor(0, 0, 0)) << n;
    }
}

TEST_F(Lesson7, MarkersNeitherAnswerBeforeTheirStepNorMoveTheChain)
{
    // Marker 123 belongs to step one, so before any press pointing at it shows nothing.
    point(w, 123);
    EXPECT_FALSE(shown(w, 124));
    press(3);
    // Pointing at the first three steps' markers must not advance the chain, so the next press
    // shows step four's 32 and not step five's 37.
    for (int m : {123, 95, 98}) point(w, m);
    pointAway(w);
    press(1);
    EXPECT_TRUE(shown(w, 32));
    EXPECT_FALSE(shown(w, 37));
}
