// The practice window's ways on: two players, the help-page code with the Help
// button, and which guide "Guide Me" opens.
#include "app/window1.h"
#include "guides/guide1.h"
#include "twoplayer/window2.h"
#include "engine/module1.h"
#include "guides/guide2.h"
#include "tests/support/question.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <gtest/gtest.h>

using namespace vx;

namespace {

// Each test starts from a reset Module1 and the practice window; the helpers set question 1 and
// choose a method in the popup menu, then the tests read Module1.w, the marks or which window
// opened.
class Nav : public ::testing::Test {
protected:
    // The guides "Guide Me" reached: the open window of a class the program
    // has (closed again for the next case), else the class left pending.
    static QStringList reachedGuides()
    {
        // Guides asked for but not built come first, so a list with a single entry shows that
        // Guide Me reached exactly one guide, whether or not its class is in the program.
        QStringList reached = pendingRequests();
        for (const char* name : {"Guide1", "Guide2", "Guide3", "Guide4"}) {
            if (Window* g = WindowRegister::find(QString::fromLatin1(name))) {
                reached << QString::fromLatin1(name);
                // Closing and settling each found guide stops the next case from finding it still
                // open and counting it a second time.
                g->closeNow();
                test::settle();
            }
        }
        return reached;
    }
    void SetUp() override
    {
        // Resetting Module1 first means N, w and the marks start from their reset values, whatever
        // the previous test left.
        Module1.reset();
        w = Window1::instance();
    }
    // Question 1 as a maker of sums leaves it.
    void sum(int level, int a, int b, int c, double r1, double r2, const char* eq)
    {
        test::setQuestion(level, a, b, c, r1, r2, eq);
    }
    // A keyed sum was simplified when it was accepted.
    void keyed(int a, int b, int c, double r1, double r2, const char* eq)
    {
        // Level 5 is the keyed level; SimplerEq then leaves a, b, c and the equation text as
        // acceptance would.
        sum(5, a, b, c, r1, r2, eq);
        Module1.SimplerEq();
    }
    void method(int m)
    {
        // The menu is enabled before the index is set, so the choice acts on an enabled control as
        // a pupil's would.
        w->PopupMenu1->setEnabled(true);
        w->PopupMenu1->setListIndex(m);
    }
    Window1* w = nullptr;
};

} // namespace

// Levels 1 to 4 must give the type names Easy, Average, Challenging and By Formulas; a contest
// window left from the previous case is closed so existing() returns the one this push opened.
TEST_F(Nav, TwoPlayersHandsTheSetUpOver)
{
    struct Case { int level; const char* l; };
    const Case cases[] = {{1, "Easy"}, {2, "Average"}, {3, "Challenging"}, {4, "By Formulas"}};
    for (const Case& c : cases) {
        if (Window2* old = Window2::existing()) old->closeNow();
        Module1.Level = c.level;
        w->NameField->setText(QStringLiteral("Ada  "));
        w->DateField->setText(QStringLiteral("1 May"));
        w->Show();
        w->PushButton1->Push();
        EXPECT_EQ(Module1.L, QString::fromUtf8(c.l));
        EXPECT_EQ(Module1.Name, QStringLiteral("Ada  ")); // blanks kept
        EXPECT_EQ(Module1.DateS, QStringLiteral("1 May"));
        // The contest takes the practice window's place; its opening saw the values just set.
        Window2* w2 = Window2::existing();
        ASSERT_NE(w2, nullptr);
        EXPECT_TRUE(w2->Visible());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w2->NameText1->text(), QStringLiteral("Ada  "));
        EXPECT_EQ(w2->StaticText3->text(), QStringLiteral("Type of Sums: ") + QString::fromUtf8(c.l));
    }
    // After all four pushes no Window2 is left pending: each was built and shown directly.
    EXPECT_FALSE(pendingRequests().contains("Window2"));
}

TEST_F(Nav, MethodChangeBeforeTheFirstSumKeepsNoCode)
{
    method(1);
    method(2);
    // With no question set, changing the method leaves the help-page code at its reset value 0.
    EXPECT_EQ(Module1.w, 0);
}

TEST_F(Nav, MethodChangeDerivesTheHelpPageCodeAgain)
{
    struct Case { const char* what; int level; int a, b, c; double r1, r2; const char* eq; int m; int code; };
    const Case cases[] = {
        {"perfect square, factors only", 1, 1, 6, 9, -3, -3, "x  + 6x + 9 = 0", 1, 25},
        {"perfect square, formula only", 1, 1, 6, 9, -3, -3, "x  + 6x + 9 = 0", 2, 9},
        {"perfect square, any method", 1, 1, 6, 9, -3, -3, "x  + 6x + 9 = 0", 0, 25},
        {"constant on the right, factors", 2, 1, 5, 6, -2, -3, "x  + 5x = – 6", 1, 4},
        {"constant on the right, formula", 2, 1, 5, 6, -2, -3, "x  + 5x = – 6", 2, 10},
        {"a = -2, unequal roots", 3, -2, 2, 4, -1, 2, "–2x  + 2x + 4 = 0", 0, 8},
        {"a = -2 by formula", 3, -2, 2, 4, -1, 2, "–2x  + 2x + 4 = 0", 2, 11},
        {"a = 1, c < 0", 1, 1, 1, -6, 2, -3, "x  + x – 6 = 0", 1, 2},
        {"a = 1, c > 0", 1, 1, 5, 6, -2, -3, "x  + 5x + 6 = 0", 1, 1},
        {"a > 1, c > 0", 2, 2, 7, 3, -0.5, -3, "2x  + 7x + 3 = 0", 1, 5},
        {"a > 1, c < 0", 2, 2, 5, -3, 0.5, -3, "2x  + 5x – 3 = 0", 1, 6},
        {"4x² + 4x + 1", 2, 4, 4, 1, -0.5, -0.5, "4x  + 4x + 1 = 0", 1, 26},
    };
    for (const Case& c : cases) {
        Module1.reset();
        sum(c.level, c.a, c.b, c.c, c.r1, c.r2, c.eq);
        // The first call moves away from the wanted method so the second is a real change: method
        // 0 goes by way of 1, methods 1 and 2 by way of 0; for example the perfect square with any
        // method goes 1 then 0 and must end at code 25.
        method(c.m == 0 ? 1 : 0); // a change to the wanted method must happen
        method(c.m);
        EXPECT_EQ(Module1.w, c.code) << c.what;
    }
}

TEST_F(Nav, KeyedSumsWithoutAnXTerm)
{
    // Keyed sums with b = 0: -x² + 9 by factors gives code 3, 2x² - 8 after a change from 0 to 1
    // gives 7, and x² - 5 after a change from 1 to 0 gives 85.
    keyed(-1, 0, 9, 3, -3, "–x  + 9 = 0");
    method(1);
    EXPECT_EQ(Module1.w, 3);
    keyed(2, 0, -8, 2, -2, "2x  – 8 = 0");
    method(0);
    method(1);
    EXPECT_EQ(Module1.w, 7);
    keyed(1, 0, -5, 2.24, -2.24, "x  – 5 = 0");
    method(1);
    method(0);
    EXPECT_EQ(Module1.w, 85);
}

TEST_F(Nav, MethodChangeWhileAKeyedEquationIsStillEmptyIsHarmless)
{
    // Level 5 with N = 1 but no question set is the state between starting a keyed run and typing
    // an equation.
    Module1.Level = 5;
    Module1.N = 1; // "Practise Now" pressed, nothing keyed yet
    method(1);
    method(2);
    EXPECT_EQ(Module1.w, 10); // no text yet: no right side " 0"
}

TEST_F(Nav, HelpButtonOpensTheLessonBeforeTheFirstSumAndThePageAfter)
{
    // With N still 0, Help opens a lesson chosen by the method: Revision for the first and
    // Revision6 after method 2 is chosen.
    w->HelpButton->Push();
    ASSERT_NE(WindowRegister::find("Revision"), nullptr); // lesson 1 is in the program
    WindowRegister::find("Revision")->Close();
    method(2);
    w->HelpButton->Push();
    ASSERT_NE(WindowRegister::find("Revision6"), nullptr); // so is lesson 6
    WindowRegister::find("Revision6")->Close();
    EXPECT_TRUE(pendingRequests().isEmpty());
    EXPECT_EQ(WindowRegister::find("Revision"), nullptr);
    // HelpUse stays 0 because no sum is under way.
    EXPECT_EQ(Module1.HelpUse, 0);

    clearPendingRequests();
    const std::pair<int, const char*> pages[] = {
        {1, "HelpWindow1"}, {2, "HelpWindow2"}, {25, "HelpWindow2a"}, {26, "helpWindow2b"}, {3, "helpWindow3"},
        {4, "HelpWindow4"}, {5, "HelpWindow5"}, {6, "HelpWindow6"}, {7, "HelpWindow7"}, {8, "HelpWindow8"},
        {85, "HelpWindow8a"}, {9, "HelpWindow9"}, {10, "HelpWindow10"}, {11, "HelpWindow11"}, {42, "HelpWindow1"},
    };
    // N = 1 marks a sum in progress, so Help picks the page from Module1.w; code 42 is expected to
    // show HelpWindow1, as code 1 does, and the page names are matched exactly as written, mixed
    // case included.
    Module1.N = 1;
    for (const auto& [code, page] : pages) {
        Module1.w = code;
        w->HelpButton->Push();
        Window* shown = WindowRegister::find(QString::fromLatin1(page));
        ASSERT_NE(shown, nullptr) << code;
        shown->Close();
    }
    EXPECT_TRUE(pendingRequests().isEmpty());
    // Fifteen pushes leave HelpUse at 1, so it records that help was used, not how often.
    EXPECT_EQ(Module1.HelpUse, 1);
}

TEST_F(Nav, HelpBeforeTheFirstSumClearsTheHelpMarks)
{
    Module1.Helpmarks = 3;
    w->HelpButton->Push();
    EXPECT_EQ(Module1.Helpmarks, 0);
}

TEST_F(Nav, GuideMeOpensTheGuideThatFits)
{
    struct Case { const char* what; int level; int a, b, c; double r1, r2; const char* eq; int m; const char* guide; bool factors; };
    const Case cases[] = {
        {"by formula with b = 0", 4, 1, 0, -5, 2.24, -2.24, "x  – 5 = 0", 2, "Guide2", false},
        {"x² - 9, any method", 1, 1, 0, -9, 3, -3, "x  – 9 = 0", 0, "Guide4", true},
        {"x² - 9, formula only, level 1", 1, 1, 0, -9, 3, -3, "x  – 9 = 0", 2, "Guide2", false},
        {"x² - 9, formula only, level 2", 2, 1, 0, -9, 3, -3, "x  – 9 = 0", 2, "Guide2", false},
        {"x² - 9, formula only, level 3", 3, 1, 0, -9, 3, -3, "x  – 9 = 0", 2, "Guide2", false},
        {"x² + 6x + 9, any method", 1, 1, 6, 9, -3, -3, "x  + 6x + 9 = 0", 0, "Guide3", true},
        {"x² + 6x + 9, factors only", 1, 1, 6, 9, -3, -3, "x  + 6x + 9 = 0", 1, "Guide3", true},
        {"x² + 6x + 9, formula only", 1, 1, 6, 9, -3, -3, "x  + 6x + 9 = 0", 2, "Guide2", false},
        {"x² + 5x + 6, any method", 1, 1, 5, 6, -2, -3, "x  + 5x + 6 = 0", 0, "Guide1", true},
        {"x² + 5x + 6, formula only", 1, 1, 5, 6, -2, -3, "x  + 5x + 6 = 0", 2, "Guide2", false},
        {"4x² + 4x + 1", 2, 4, 4, 1, -0.5, -0.5, "4x  + 4x + 1 = 0", 0, "Guide3", true},
        {"2x² + 4x + 2", 2, 2, 4, 2, -1, -1, "2x  + 4x + 2 = 0", 0, "Guide3", true},
    };
    for (const Case& c : cases) {
        Module1.reset();
        clearPendingRequests();
        sum(c.level, c.a, c.b, c.c, c.r1, c.r2, c.eq);
        // Factor1 is spoiled before each push: cases marked with factors must end with factor
        // texts written, and the others with that text emptied.
        Module1.Factor1 = QStringLiteral("stale");
        method(c.m);
        w->GuideButton->Push();
        EXPECT_EQ(reachedGuides(), QStringList({QString::fromLatin1(c.guide)})) << c.what;
        EXPECT_EQ(!Module1.Factor1.isEmpty(), c.factors) << c.what;
    }
}

TEST_F(Nav, GuideMeOnAKeyedEquationWhoseDiscriminantIsNoSquare)
{
    // x² + 3x + 1 has discriminant 9 - 4 = 5, which is no square, so only the formula guide fits
    // and no factors are written.
    keyed(1, 3, 1, -0.38, -2.62, "x  + 3x + 1 = 0");
    method(0);
    w->GuideButton->Push();
    EXPECT_EQ(reachedGuides(), QStringList({"Guide2"}));
    EXPECT_TRUE(Module1.Factor1.isEmpty());
    // x² − 5 (keyed): the square-root guide, without factor texts.
    clearPendingRequests();
    keyed(1, 0, -5, 2.24, -2.24, "x  – 5 = 0");
    w->GuideButton->Push();
    EXPECT_EQ(reachedGuides(), QStringList({"Guide4"}));
    EXPECT_TRUE(Module1.Factor1.isEmpty());
}
