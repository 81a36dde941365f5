// Moving along the lessons with Back, Close and Next, and "Vuror Iz".
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision.h"
#include "tutorial/revision2.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

// Each move opens its window, pushes one button and checks that the window is gone and that only
// the expected neighbour, or nothing, is registered. The neighbour is then closed and events
// settled, so the next move starts with nothing open.
TEST(LessonChain, EachButtonClosesItsLessonBeforeShowingTheNeighbour)
{
    struct Move {
        const char* from;
        const char* button;
        const char* opens; // null: nothing opens
    };
    // Covers Close and both neighbours of lessons one to four, except Next from Revision4, which
    // its own test checks against lesson five.
    const Move moves[] = {
        {"Revision", "CButton", nullptr},      {"Revision", "NextButton", "Revision2"},
        {"Revision2", "BackButton", "Revision"}, {"Revision2", "CButton", nullptr},
        {"Revision2", "NextButton", "Revision3"}, {"Revision3", "BackButton", "Revision2"},
        {"Revision3", "CButton", nullptr},     {"Revision3", "NextButton", "Revision4"},
        {"Revision4", "BackButton", "Revision3"}, {"Revision4", "CButton", nullptr},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::string(m.from) + " " + m.button);
        Window* w = showWindowNamed(m.from);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->control(m.button)->visible());
        w->ctl<PushButton>(m.button)->Push();
        // The lesson must have left the register during Push itself, before the count below, where
        // only the neighbour may remain.
        EXPECT_EQ(WindowRegister::find(m.from), nullptr);
        std::vector<Window*> open = WindowRegister::all();
        ASSERT_EQ(open.size(), m.opens ? 1u : 0u);
        if (m.opens) {
            EXPECT_EQ(open[0]->className(), m.opens);
            EXPECT_TRUE(open[0]->isVisible());
            open[0]->Close();
        }
        test::settle();
    }
    // No move leaves a window request waiting.
    EXPECT_TRUE(pendingRequests().isEmpty());
}

TEST(LessonChain, LessonFourLeadsOnToLessonFive)
{
    Window* w = showWindowNamed("Revision4");
    w->ctl<PushButton>("NextButton")->Push();
    EXPECT_EQ(WindowRegister::find("Revision4"), nullptr);
    Window* five = WindowRegister::find("Revision5");
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(five->isVisible());
    EXPECT_EQ(textOf(five, 4), "1.");
    EXPECT_TRUE(pendingRequests().isEmpty());
}

// Lesson one is left by Next after two of its buttons were pushed. Back from lesson two must then
// give a fresh lesson one: PushButton4 shows again, parts 3 and 1 are hidden and the hint text is
// back.
TEST(LessonChain, ALessonLeftHalfUncoveredReopensAfresh)
{
    Revision* one = Revision::instance();
    one->PushButton4->Push();
    one->PushButton1->Push();
    one->ctl<PushButton>("NextButton")->Push();
    test::settle();
    // Settling lets the closed lesson one be deleted before Back asks for it again.
    Revision2* two = Revision2::existing();
    ASSERT_NE(two, nullptr);
    two->ctl<PushButton>("BackButton")->Push();
    test::settle();
    one = Revision::existing();
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->PushButton4->visible());
    EXPECT_FALSE(shown(one, 3));
    EXPECT_FALSE(shown(one, 1));
    EXPECT_EQ(one->StaticText28->text(), "Place mouse pointer over the '?' for more information.");
}

// Lesson two is opened and changed by choose(1) first. Next from lesson one must reuse that same
// instance, so control 24 still shows the choice.
TEST(LessonChain, NextToALessonAlreadyOpenBringsItUpUnchanged)
{
    Revision2* two = Revision2::instance();
    two->choose(1);
    Revision* one = Revision::instance();
    one->ctl<PushButton>("NextButton")->Push();
    EXPECT_EQ(Revision2::existing(), two);
    EXPECT_EQ(textOf(two, 24), "+ 2");
}

// The path goes through HelpButton, lesson one, Next, a choice and Close. Afterwards the practice
// counters N, w and HelpUse must still be zero, and the same practice window must be open and
// visible.
TEST(LessonChain, VurorIzOpensLessonOneAndTheLessonsLeaveThePracticeAlone)
{
    Module1.reset();
    Window1* w1 = Window1::instance();
    w1->HelpButton->Push();
    Revision* one = Revision::existing();
    ASSERT_NE(one, nullptr);
    one->ctl<PushButton>("NextButton")->Push();
    Revision2::existing()->choose(2);
    Revision2::existing()->ctl<PushButton>("CButton")->Push();
    EXPECT_EQ(Module1.N, 0);
    EXPECT_EQ(Module1.w, 0);
    EXPECT_EQ(Module1.HelpUse, 0);
    EXPECT_EQ(Window1::existing(), w1);
    EXPECT_TRUE(w1->isVisible());
}

TEST(LessonChain, LessonsSixToEightLeadOnByTheirButtonsAndTheMethod)
{
    struct Move {
        const char* from;
        const char* button;
        int method;
        const char* opens; // null: nothing opens
    };
    // method is the practice popup's list index. Some rows repeat a button with another method to
    // show where it changes the target: Next from Revision8 goes to HelpWindow1 for 0 and 1, and
    // to HelpWindow9 for 2.
    const Move moves[] = {
        {"Revision6", "CButton", 0, nullptr},        {"Revision6", "NextButton", 2, "Revision7"},
        {"Revision6", "BackButton", 0, "Revision5"}, {"Revision6", "BackButton", 1, "Revision5"},
        {"Revision7", "CButton", 0, nullptr},        {"Revision7", "NextButton", 1, "Revision8"},
        {"Revision7", "BackButton", 0, "Revision6"}, {"Revision8", "CButton", 0, nullptr},
        {"Revision8", "BackButton", 2, "Revision7"}, {"Revision8", "NextButton", 0, "HelpWindow1"},
        {"Revision8", "NextButton", 1, "HelpWindow1"}, {"Revision8", "NextButton", 2, "HelpWindow9"},
    };
    Window1* practice = Window1::instance();
    for (const Move& m : moves) {
        SCOPED_TRACE(std::string(m.from) + " " + m.button + " " + std::to_string(m.method));
        // The method is set before each lesson opens, so every move sees its own row's value.
        practice->PopupMenu1->setListIndex(m.method);
        Window* w = showWindowNamed(m.from);
        ASSERT_NE(w, nullptr);
        w->ctl<PushButton>(m.button)->Push();
        EXPECT_EQ(WindowRegister::find(m.from), nullptr);
        std::vector<Window*> open = WindowRegister::all();
        // The practice window stays open throughout, so it is removed before the open windows are
        // counted.
        std::erase(open, practice);
        if (!m.opens) {
            EXPECT_TRUE(open.empty());
        } else if (Window* next = WindowRegister::find(m.opens)) {
            EXPECT_EQ(open.size(), 1u);
            EXPECT_TRUE(next->isVisible());
            next->Close();
        } else { // not in the program yet
            EXPECT_TRUE(open.empty());
            EXPECT_EQ(pendingRequests().count(m.opens), 1);
            clearPendingRequests();
        }
        test::settle();
    }
    EXPECT_EQ(WindowRegister::find("Window1"), practice);
}

// With method 2, HelpButton opens lesson six at once, with Back hidden and Next shown, and the
// practice window stays visible.
TEST(LessonChain, VurorIzByFormulaOnlyStartsAtLessonSixWithoutBack)
{
    Module1.reset();
    Window1* practice = Window1::instance();
    practice->PopupMenu1->setListIndex(2);
    practice->HelpButton->Push();
    Window* six = WindowRegister::find("Revision6");
    ASSERT_NE(six, nullptr);
    EXPECT_FALSE(six->control("BackButton")->visible());
    EXPECT_TRUE(six->control("NextButton")->visible());
    EXPECT_TRUE(practice->isVisible());
}

TEST(LessonChain, EscapeClosesLessonsSixToEight)
{
    for (const char* name : {"Revision6", "Revision7", "Revision8"}) {
        SCOPED_TRACE(name);
        Window* w = showWindowNamed(name);
        // Return leaves the lesson open; only Escape closes it.
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(WindowRegister::find(name), w);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(WindowRegister::find(name), nullptr);
        test::settle();
    }
}
