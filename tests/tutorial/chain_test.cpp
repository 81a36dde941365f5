// Moving along the lessons with Back, Close and Next, and "Vuror Iz".
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision.h"
#include "tutorial/revision2.h"
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

TEST(LessonChain, EachButtonClosesItsLessonBeforeShowingTheNeighbour)
{
    struct Move {
        const char* from;
        const char* button;
        const char* opens; // null: nothing opens
    };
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

TEST(LessonChain, ALessonLeftHalfUncoveredReopensAfresh)
{
    Revision* one = Revision::instance();
    one->PushButton4->Push();
    one->PushButton1->Push();
    one->ctl<PushButton>("NextButton")->Push();
    test::settle();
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

TEST(LessonChain, NextToALessonAlreadyOpenBringsItUpUnchanged)
{
    Revision2* two = Revision2::instance();
    two->choose(1);
    Revision* one = Revision::instance();
    one->ctl<PushButton>("NextButton")->Push();
    EXPECT_EQ(Revision2::existing(), two);
    EXPECT_EQ(textOf(two, 24), "+ 2");
}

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
