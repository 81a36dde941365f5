// Lesson 8: the six Continue stages, the values uncovered by clicking, the
// reminder on the waiting Continue and the note on real roots.
#include "tests/tutorial/lessontest.h"
#include "tutorial/lesson.h"
#include "tutorial/revision8.h"
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

// The instruction once a stage's values are all uncovered. The three texts below add a second line
// to it after \r.
const QString kHintLine = QStringLiteral("Place mouse pointer over a blue '?' for more information.");
const QString kLetterText = kHintLine + "\rClick on each blue letter to reveal the value it represents.";
const QString kStarText = kHintLine + "\rClick on each '*' to reveal the value it represents.";
const QString kComplete = kHintLine + "\rThe solution is complete.";

// Visible at opening: the formula box with its lines, but nothing of the worked example.
const std::set<QString> kAtRest = {"Rectangle1", "Rectangle2", "StaticText2",  "StaticText52", "StaticText100",
                                   "StaticText90", "StaticText92", "StaticText93", "StaticText94", "StaticText96",
                                   "StaticText99", "CButton",      "NextButton",   "BackButton",   "StaticText1",
                                   "PushButton1",  "Line23",       "Line25"};

// Labels to click at each stage, indexed by stage number so that entry 0 is unused. Stages 1 and 2
// have none, so revealing them clicks nothing.
const std::vector<int> kStage[7] = {{}, {}, {}, {45, 46, 47, 48, 49}, {35, 31, 34}, {39, 27, 38, 44, 42, 43}, {62, 63}};

class Lesson8 : public ::testing::Test {
protected:
    void SetUp() override { w = Revision8::instance(); }
    void press(int n)
    {
        for (int i = 0; i < n; ++i) w->PushButton1->Push();
    }
    void reveal(int stage)
    {
        for (int n : kStage[stage]) test::click(st(w, n));
    }
    // Presses and uncovers every stage up to `stage`.
    void reachStage(int stage)
    {
        // Each stage is pressed and then uncovered before the next, because stages 3 to 5 leave
        // Continue disabled until their values are clicked.
        for (int s = 1; s <= stage; ++s) {
            press(1);
            reveal(s);
        }
    }
    // StaticText22 holds the instruction line that the stages rewrite.
    QString instruction() const { return w->StaticText22->text(); }
    Revision8* w = nullptr;
};

} // namespace

TEST_F(Lesson8, OpensWithTheFormulaBoxAndNothingOfTheExample)
{
    EXPECT_EQ(visibleNames(w), kAtRest);
    EXPECT_TRUE(w->PushButton1->enabled());
    EXPECT_EQ(w->defaultButton(), nullptr);
    EXPECT_EQ(w->cancelButton()->name(), "CButton");
    EXPECT_EQ(textOf(w, 2), "Any quadratic equation in the form  ax   + bx + c = 0 can be solved using the formula:");
}

TEST_F(Lesson8, EachPressShowsOneStageAndTheLaterOnesWaitForTheirValues)
{
    using namespace vx::lesson;
    struct Stage {
        QStringList adds;
        bool waits;
        QString instruction;
    };
    // waits marks stages 3 to 5, whose Continue stays disabled until every value is clicked. An
    // empty instruction means that stage's line is not checked.
    const Stage stages[] = {
        {staticTexts({16, 19}), false, {}},
        {staticTexts({3}), false, {}},
        {staticTexts({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 20, 45, 46, 47, 48, 49, 114, 22}) +
             lineNames({1, 2, 3, 4}),
         true, kLetterText},
        {staticTexts({28, 30, 31, 34, 35, 53}) + lineNames({7, 8}), true, kStarText},
        {staticTexts({32, 24, 27, 36, 37, 38, 39, 41, 42, 43, 44, 57}) + lineNames({6, 9, 10, 11}), true, kStarText},
        {staticTexts({51, 62, 63}), false, kStarText},
    };
    std::set<QString> expected = kAtRest;
    int i = 0;
    for (const Stage& s : stages) {
        SCOPED_TRACE(++i);
        test::click(w->PushButton1);
        expected.insert(s.adds.begin(), s.adds.end());
        // The sixth press hides Continue.
        if (i == 6) expected.erase("PushButton1");
        EXPECT_EQ(visibleNames(w), expected);
        EXPECT_EQ(w->PushButton1->enabled(), !s.waits);
        if (!s.instruction.isEmpty()) EXPECT_EQ(instruction(), s.instruction);
        reveal(i);
        // Uncovering the last value of a waiting stage enables Continue again.
        if (s.waits) EXPECT_TRUE(w->PushButton1->enabled());
        if (i == 4) expected.insert({"StaticText21", "StaticText26"}); // a "104" came out: the note shows
    }
    EXPECT_TRUE(shown(w, 25));
    EXPECT_EQ(instruction(), kComplete);
}

TEST_F(Lesson8, ClickingUncoversEachValueExactly)
{
    reachStage(6);
    // reveals() lists each clickable label with the text it must show, and every uncovered value
    // shows in the same blue.
    for (const Revision8::Reveal& r : Revision8::reveals()) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(textOf(w, r.label), QLatin1String(r.value));
        EXPECT_EQ(colourOf(w, r.label), QColor(23, 33, 204));
    }
    // Spot checks of values by label number, made apart from the reveals table.
    const std::pair<int, const char*> values[] = {{45, "2"},  {48, "-5"}, {49, "5"},    {31, "104"},
                                                  {34, "10"}, {44, "-2"}, {62, "0.82"}, {63, "-1.22"}};
    for (const auto& [n, v] : values) EXPECT_EQ(textOf(w, n), v) << n;
}

// Continue must stay disabled until the last of a stage's labels is clicked, whatever order the
// clicks come in.
TEST_F(Lesson8, AStageOpensOnTheClickThatUncoversItsLastValueWhateverTheOrder)
{
    struct Order {
        int stage;
        std::vector<int> clicks;
    };
    const Order orders[] = {
        {3, {49, 48, 47, 46, 45}},
        {3, {47, 45, 49, 46, 48}},
        {4, {34, 35, 31}},
        {4, {31, 34, 35}},
        {5, {43, 42, 44, 38, 27, 39}},
        {5, {27, 42, 39, 44, 38, 43}},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.stage);
        // The earlier stages are reached in the normal order, and then the stage under test is
        // pressed.
        reachStage(o.stage - 1);
        press(1);
        for (size_t k = 0; k < o.clicks.size(); ++k) {
            EXPECT_FALSE(w->PushButton1->enabled()) << k;
            test::click(st(w, o.clicks[k]));
        }
        EXPECT_TRUE(w->PushButton1->enabled());
        // Once all values are uncovered, the second line goes, leaving kHintLine alone.
        EXPECT_EQ(instruction(), kHintLine);
        EXPECT_EQ(w->PushButton1->isDefault(), true); // made the default at stage 3, and it stays
        // Closing, settling and asking instance() again gives the next order a fresh window that
        // starts before the first stage.
        w->Close();
        test::settle();
        w = Revision8::instance();
    }
}

TEST_F(Lesson8, OnlyStageThreeMakesContinueTheDefault)
{
    reachStage(2);
    EXPECT_FALSE(w->PushButton1->isDefault());
    press(1);
    // Pressing into stage 3 is not enough: Continue becomes the default only once that stage's
    // values are uncovered.
    EXPECT_FALSE(w->PushButton1->isDefault());
    reveal(3);
    EXPECT_TRUE(w->PushButton1->isDefault());
    EXPECT_EQ(w->defaultButton(), w->PushButton1);
}

TEST_F(Lesson8, AValueAlreadyUncoveredIgnoresAnotherClick)
{
    reachStage(3);
    press(1); // stage 4 waits for its stars
    // Label 45 was uncovered at stage 3, so clicking it again neither enables Continue nor changes
    // the instruction or its value.
    test::click(st(w, 45));
    EXPECT_FALSE(w->PushButton1->enabled());
    EXPECT_EQ(instruction(), kStarText);
    EXPECT_EQ(textOf(w, 45), "2");
    reveal(4);
    press(1);
    reveal(5);
    press(1);
    reveal(6);
    ASSERT_EQ(instruction(), kComplete);
    // Clicks after the end on values from stages 3 to 6 leave the completed instruction unchanged.
    for (int n : {45, 31, 27, 62}) test::click(st(w, n));
    EXPECT_EQ(instruction(), kComplete);
    EXPECT_FALSE(w->PushButton1->visible());
}

TEST_F(Lesson8, TheWaitingContinueRemindsThePupilWhatToClick)
{
    reachStage(2);
    press(1);
    // Hovering over the disabled Continue turns the instruction into a reminder in blue. Pointing
    // away restores the stage's text in red.
    test::hoverOver(w->PushButton1);
    EXPECT_EQ(instruction(), "Please click on each blue letter to reveal the value it represents.");
    EXPECT_EQ(w->StaticText22->textColor(), QColor(0, 0, 255));
    pointAway(w);
    EXPECT_EQ(instruction(), kLetterText);
    EXPECT_EQ(w->StaticText22->textColor(), QColor(255, 0, 0));
    reveal(3);
    press(1);
    // Two rounds show that the reminder comes and goes each time during a star stage.
    for (int round = 0; round < 2; ++round) {
        test::hoverOver(w->PushButton1);
        EXPECT_EQ(instruction(), "Please click on each '*' to reveal the value it represents.");
        pointAway(w);
        EXPECT_EQ(instruction(), kStarText);
    }
    // Once enabled, pointing at it leaves the line as the last click wrote it.
    reveal(4);
    test::hoverOver(w->PushButton1);
    pointAway(w);
    EXPECT_EQ(instruction(), kHintLine);
    EXPECT_EQ(w->StaticText22->textColor(), QColor(255, 0, 0));
}

TEST_F(Lesson8, AnUncoveredHundredAndFourShowsTheNoteUntilTheSimplifyMarkerLetsGo)
{
    reachStage(3);
    press(1);
    EXPECT_FALSE(shown(w, 26));
    // Clicking 31 uncovers 104, which shows the note 26 together with 21.
    test::click(st(w, 31));
    EXPECT_TRUE(shown(w, 26));
    EXPECT_TRUE(shown(w, 21));
    EXPECT_EQ(textOf(w, 26), "Note:  The roots of the equation are real only if (b   - 4ac) is greater than or equal to 0.");
    // Pointing at marker 53 shows its hint 54, and pointing away hides the note and 21 with it.
    point(w, 53);
    EXPECT_TRUE(shown(w, 54));
    pointAway(w);
    EXPECT_FALSE(shown(w, 26));
    EXPECT_FALSE(shown(w, 21));
    reveal(4);
    press(1);
    // At stage 5, clicking 42 brings the note and 21 back.
    test::click(st(w, 42));
    EXPECT_TRUE(shown(w, 26));
    EXPECT_TRUE(shown(w, 21));
}

TEST_F(Lesson8, AnUncoveredValueNoLongerReddensUnderThePointer)
{
    reachStage(2);
    press(1);
    // A covered value goes red under the pointer and returns to blue when the pointer leaves.
    point(w, 47);
    EXPECT_EQ(colourOf(w, 47), QColor(255, 0, 0));
    pointAway(w);
    EXPECT_EQ(colourOf(w, 47), QColor(23, 33, 204));
    test::click(st(w, 47));
    // Once uncovered, the value keeps its blue even under the pointer.
    point(w, 47);
    EXPECT_EQ(colourOf(w, 47), QColor(23, 33, 204));
}

TEST_F(Lesson8, HintMarkersAnswerOnceTheirStageIsShown)
{
    // Marker 114 is not shown yet, so pointing at it shows no hint.
    point(w, 114);
    EXPECT_FALSE(shown(w, 115));
    reachStage(5);
    // Marker 53 opens the note labels 21 and 26 along with its own hint 54.
    const std::pair<int, std::vector<int>> markers[] = {{114, {115}}, {53, {54, 21, 26}}, {57, {23}}};
    for (const auto& [marker, hints] : markers) expectHintMarker(w, marker, hints);
}
