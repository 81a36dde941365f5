// Start-up, the menu bar, its enabling and relay, and the quit confirmations.
#include "app/app.h"
#include "app/menu.h"
#include "app/quitdialogs.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "info/mainhelp.h"
#include "app/windowdirectory.h"
#include "tests/practice/drillfixture.h"
#include "tests/support/screencheck.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;

namespace {

// SetUp resets Module1 and then runs the program's start-up, so each test begins with the practice
// window and its menu bar as a real start leaves them.
class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        _Startup();
        w = Window1::existing();
        ASSERT_NE(w, nullptr);
    }
    MenuBar* bar() { return App::instance()->MenuBar; }
    // The enabling pass runs first so the states match the window as it stands now; the names of
    // enabled item rows are sorted so comparisons do not depend on menu order.
    QStringList enabledItems()
    {
        bar()->runEnabling();
        QStringList on;
        for (const MenuDef& r : bar()->rows())
            if (r.type == MenuDef::Item && bar()->itemEnabled(r.name)) on << r.name;
        on.sort();
        return on;
    }
    Window1* w = nullptr;
};

// Items expected to be enabled in every state the tests below set up.
const QStringList kAlways = {"FilePageSetup", "FileQuit", "Info", "ProgHelp", "AppleAbout"};

} // namespace

TEST_F(Shell, StartOpensOnlyThePracticeWindowWithTheMenuBar)
{
    // Start-up must register exactly one window, and it must be the practice window.
    const auto open = WindowRegister::all();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], w);
    EXPECT_TRUE(w->isVisible());
    auto* menuBar = w->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    QStringList titles;
    for (QAction* a : menuBar->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"File", "Activity", "Help"}));
    EXPECT_TRUE(pendingRequests().isEmpty());
}

TEST_F(Shell, MenuItemsInOrderWithTheirShortcuts)
{
    struct Row { const char* menu; const char* text; const char* shortcut; };
    // Each expected row is menu, text and shortcut; a separator is written with empty text and no
    // shortcut.
    const Row rows[] = {
        {"UntitledMenu2", "Page Setup...", ""}, {"UntitledMenu2", "Print...", "Ctrl+P"}, {"UntitledMenu2", "Quit", "Ctrl+Q"},
        {"Activity", "Info...", "Ctrl+I"}, {"Activity", "", ""}, {"Activity", "Vuror Iz (Tutorial)...", "Ctrl+T"},
        {"Activity", "", ""}, {"Activity", "Guide Me...", "Ctrl+G"}, {"Activity", "Help Me...", "Ctrl+H"},
        {"Activity", "Continue (Next Sum)", "Ctrl+N"},
        {"HelpMenu", "Vantorix Help...", "Ctrl+?"}, {"HelpMenu", "About Vantorix...", ""},
    };
    QStringList expected, actual;
    for (const Row& r : rows) expected << QStringLiteral("%1|%2|%3").arg(r.menu, r.text, r.shortcut);
    // Separators are read as empty text, so the joined rows compare line for line with the table,
    // order included.
    for (const char* m : {"UntitledMenu2", "Activity", "HelpMenu"})
        for (QAction* a : bar()->menu(QString::fromLatin1(m))->actions())
            actual << QStringLiteral("%1|%2|%3").arg(m, a->isSeparator() ? QString() : a->text(), a->shortcut().toString());
    EXPECT_EQ(actual, expected);
}

TEST_F(Shell, HelpCentreShortcutOpensIt)
{
    // Key clicks reach the menu shortcuts only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Question, Qt::ControlModifier);
    EXPECT_NE(MainHelp::existing(), nullptr);
}

TEST_F(Shell, ShortcutsActOnlyWhenTheirItemIsEnabled)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    int pressed = 0;
    // The Continue button's action is replaced by a counter: Ctrl+N must not press it while the
    // button is hidden, and must press it once after it is shown.
    w->ContinueButton->Action = [&] { ++pressed; };
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(pressed, 0);
    w->ContinueButton->setVisible(true);
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(pressed, 1);
}

TEST_F(Shell, EnabledItemsFollowThePracticeWindow)
{
    auto items = [](QStringList l) { l.sort(); return l; };
    // Before the first sum the tutorial item is on, besides the ones always enabled.
    EXPECT_EQ(enabledItems(), items(QStringList(kAlways) << "Teach")) << "before the first sum";

    // A generated sum waits for its answer.
    Module1.N = 1;
    w->HelpButton->setCaption("Help Me");
    w->OKButton->setVisible(true);
    w->GuideButton->setEnabled(true);
    EXPECT_EQ(enabledItems(), items(QStringList(kAlways) << "Guide" << "Help"));

    // Marked: OK hidden, Continue shown, Guide Me off.
    w->OKButton->setVisible(false);
    w->GuideButton->setEnabled(false);
    w->ContinueButton->setVisible(true);
    // Print is enabled only in the marked state, with Continue showing.
    EXPECT_EQ(enabledItems(), items(QStringList(kAlways) << "FilePrint" << "Help" << "Cont"));

    // A keyed equation is being entered: there is nothing to print yet.
    w->ContinueButton->setVisible(false);
    w->EqButton->setVisible(true);
    w->HelpButton->setEnabled(false);
    EXPECT_EQ(enabledItems(), items(kAlways));
}

TEST_F(Shell, TutorialItemNeedsTheVisiblePracticeWindow)
{
    // Hiding the practice window is enough to switch the tutorial item off.
    w->Hide(); // as during a two-player contest
    EXPECT_FALSE(enabledItems().contains("Teach"));
    EXPECT_EQ(WindowRegister::find("Window2"), nullptr); // the enabling pass builds nothing
}

TEST_F(Shell, MenuItemsPressTheirButtons)
{
    QStringList pressed;
    // Each button records its own name when pressed; the expected list shows that Teach presses
    // HelpButton.
    for (auto* b : {w->InfoButton, w->HelpButton, w->GuideButton, w->ContinueButton})
        b->Action = [&pressed, b] { pressed << b->name(); };
    Module1.N = 1;
    w->GuideButton->setEnabled(true);
    w->ContinueButton->setVisible(true);
    for (const char* item : {"Info", "Teach", "Guide", "Cont"}) bar()->choose(item);
    EXPECT_EQ(pressed, QStringList({"InfoButton", "HelpButton", "GuideButton", "ContinueButton"}));
}

TEST_F(Shell, PrintPressesThePrintButtonAndLeavesItDisabled)
{
    bool enabledDuringPush = false;
    // The action reads the button's state while it runs: enabled then, disabled once choose has
    // returned.
    w->PrintButton->Action = [&] { enabledDuringPush = w->PrintButton->enabled(); };
    Module1.N = 1;
    EXPECT_TRUE(bar()->choose("FilePrint"));
    EXPECT_TRUE(enabledDuringPush);
    EXPECT_FALSE(w->PrintButton->enabled());
}

TEST_F(Shell, PageSetupKeepsTheLastConfirmedSetupOnly)
{
    auto& s = test::ts();
    s.pageSetupAnswer = QStringLiteral("first");
    bar()->choose("FilePageSetup");
    s.pageSetupAnswer = QStringLiteral("second");
    bar()->choose("FilePageSetup");
    // With no answer set, the page-setup dialog gives nothing back, as on a cancel.
    s.pageSetupAnswer.reset();
    bar()->choose("FilePageSetup");
    EXPECT_EQ(Module1.PageSetup, QStringLiteral("second"));
    EXPECT_EQ(s.pageSetupAsked, QStringList({"", "", ""})); // fresh defaults each time
}

TEST_F(Shell, CloseBeforeTheFirstSumAsksWithoutTheReminder)
{
    // Close returns false, so the window stays open; the request costs one beep and shows the
    // second dialog with its reminder hidden.
    EXPECT_FALSE(w->Close());
    EXPECT_EQ(test::ts().beeps, 1);
    auto* d = QuitDialogBox2::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->StaticText1->visible());
    d->DonQuitButton->Push();
    EXPECT_EQ(QuitDialogBox2::existing(), nullptr);
    EXPECT_EQ(Window1::existing(), w);
}

TEST_F(Shell, FileQuitDuringAnUnprintedRunAsksWithTheReminder)
{
    // Three sums done and nothing printed: File Quit shows the second dialog with the reminder,
    // asks for no quit yet, and opens no first dialog.
    Module1.N = 3;
    bar()->choose("FileQuit");
    auto* d = QuitDialogBox2::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->StaticText1->visible());
    EXPECT_TRUE(test::ts().quitCodes.isEmpty());
    EXPECT_EQ(QuitDialogBox::existing(), nullptr);
}

TEST_F(Shell, QuitButtonChoosesTheDialogByWhetherTheRunWasPrinted)
{
    struct Case { int flag2; int n; bool plain; bool reminder; bool continueAfter; };
    const Case cases[] = {
        {0, 5, true, true, true},     // unprinted: the plain dialog, Don't Quit shows Continue
        {0, 200, true, true, false},  // at the last sum Continue stays hidden
        {1, 5, false, false, false},  // printed: the second dialog without the reminder
    };
    for (const Case& c : cases) {
        Module1.flag2 = c.flag2;
        Module1.N = c.n;
        Module1.MaxNo = 200;
        w->ContinueButton->setVisible(false);
        w->QuitButton->Push();
        // An unprinted run is expected to get QuitDialogBox and a printed one QuitDialogBox2; both
        // are read through the same named controls.
        Window* dialog = c.plain ? static_cast<Window*>(QuitDialogBox::existing()) : QuitDialogBox2::existing();
        ASSERT_NE(dialog, nullptr) << c.n;
        EXPECT_EQ(dialog->ctl<StaticText>("StaticText1")->visible(), c.reminder);
        dialog->ctl<PushButton>("DonQuitButton")->Push();
        EXPECT_EQ(w->ContinueButton->visible(), c.continueAfter) << c.n;
        if (c.plain) {
            EXPECT_TRUE(w->PrintButton->visible());
            EXPECT_TRUE(w->QuitButton->visible());
        }
        // Settling lets the closed dialog go before the next case looks for one with existing().
        test::settle();
    }
    // Each of the three Quit pushes beeps once.
    EXPECT_EQ(test::ts().beeps, 3);
}

TEST_F(Shell, EscapeInADialogIsDontQuitAndReturnDoesNothing)
{
    Module1.N = 1;
    w->QuitButton->Push();
    auto* d = QuitDialogBox::existing();
    ASSERT_NE(d, nullptr);
    // Return must leave the same dialog open; only Escape closes it as Don't Quit would.
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_EQ(QuitDialogBox::existing(), d);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_EQ(QuitDialogBox::existing(), nullptr);
}

TEST_F(Shell, QuitEndsTheProgramWithoutAskingAgain)
{
    Module1.N = 2;
    w->QuitButton->Push();
    // The beep count is taken before Quit1 is pressed, so the check below shows that quitting adds
    // no second beep or dialog.
    const int beeps = test::ts().beeps;
    QuitDialogBox::existing()->Quit1->Push();
    EXPECT_EQ(Module1.switch_, 1);
    EXPECT_EQ(test::ts().quitCodes, QList<int>({0}));
    EXPECT_EQ(test::ts().beeps, beeps);
    EXPECT_EQ(Window1::existing(), nullptr);
}


namespace {

// Everything a shortcut could change: which windows are open and shown, what
// each shows and holds typed, the run's marks, and any quit asked for.
QStringList everything()
{
    // Each window's class, shown state and texts, then the typed texts and the run's counters, as
    // one list of lines.
    QStringList all;
    for (const Window* win : WindowRegister::all()) {
        all << win->className() + (win->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        all << test::shownTexts(win);
    }
    all << test::typedTexts();
    all << QStringLiteral("N %1, score %2, help %3/%4, guide %5/%6, quits %7")
               .arg(Module1.N).arg(Module1.Score).arg(Module1.HelpUse).arg(Module1.Helpmarks)
               .arg(Module1.GuideUse).arg(Module1.GuideMarks).arg(test::ts().quitCodes.size());
    return all;
}

// What differs between two such lists, line by line.
QString changes(const QStringList& before, const QStringList& after)
{
    // Only membership is compared, so lines that merely change order, or appear a different number
    // of times, report nothing.
    QStringList out;
    for (const QString& l : before)
        if (!after.contains(l)) out << QStringLiteral("- ") + l;
    for (const QString& l : after)
        if (!before.contains(l)) out << QStringLiteral("+ ") + l;
    return out.join(QLatin1Char('\n'));
}

Window* guideMe(const char* a, const char* b, const char* c)
{
    // The three coefficients are typed as a keyed equation before Guide Me is pressed; the newest
    // registered window is taken as the guide it opened.
    drilltest::keyIn(a, b, c)->GuideButton->Push();
    test::settle();
    return WindowRegister::all().back();
}

// The practice window's clock as a slow test on a busy machine meets it: a
// tick at every turn of the event loop, each reading a second on.
void clockTicksAtEveryTurn()
{
    // Period 0 makes the practice window's timer fire at each turn of the event loop.
    if (Window1* practice = Window1::existing()) practice->Timer1->setPeriod(0);
    test::ts().tickStep = 60;
}

Window* lessonNamed(const char* name)
{
    Window1::instance(); // the tutorial is opened from the practice window
    return showWindowNamed(QString::fromLatin1(name));
}

} // namespace

TEST_F(Shell, WhileAGuideOrLessonIsOpenNoShortcutReachesAnyWindow)
{
    struct Row {
        const char* what;
        std::function<Window*()> open;
    };
    const Row rows[] = {
        {"Guide1 from Guide3's Other Methods", [] {
             Window* g3 = guideMe("1", "6", "9");
             EXPECT_EQ(g3->className(), "Guide3");
             g3->ctl<PushButton>(QStringLiteral("PushButton5"))->Push();
             test::settle();
             return WindowRegister::all().back();
         }},
        {"Guide1", [] { return guideMe("1", "5", "6"); }},
        {"Guide2", [] { return guideMe("1", "-1", "-1"); }},
        {"Guide3", [] { return guideMe("1", "6", "9"); }},
        {"Guide4", [] { return guideMe("4", "0", "-9"); }},
        {"Revision", [] { return lessonNamed("Revision"); }},
        {"Revision2", [] { return lessonNamed("Revision2"); }},
        {"Revision3", [] { return lessonNamed("Revision3"); }},
        {"Revision4", [] { return lessonNamed("Revision4"); }},
        {"Revision5", [] { return lessonNamed("Revision5"); }},
        {"Revision6", [] { return lessonNamed("Revision6"); }},
        {"Revision7", [] { return lessonNamed("Revision7"); }},
        {"Revision8", [] { return lessonNamed("Revision8"); }},
    };
    // Only the first five rows are checked by class; the row opened through Guide3's button must
    // land on Guide1.
    const char* expectedClass[] = {"Guide1", "Guide1", "Guide2", "Guide3", "Guide4"};
    // Every row is tried against every shortcut of every menu item, opening a fresh window each
    // time so one key's effect cannot carry into the next.
    for (size_t i = 0; i < std::size(rows); ++i)
        for (const MenuDef& item : Menu::table())
            for (const QKeySequence& keys : item.shortcuts) {
                const Row& r = rows[i];
                SCOPED_TRACE(std::string(r.what) + ", " + keys.toString().toStdString());
                Window* open = r.open();
                ASSERT_NE(open, nullptr);
                clockTicksAtEveryTurn();
                if (i < std::size(expectedClass)) ASSERT_EQ(open->className(), expectedClass[i]);
                ASSERT_TRUE(QTest::qWaitForWindowActive(open));
                // From here to the second reading only the key press and what it
                // posts run: no timer fires, so the practice window's running
                // clock reads the same in both.
                const QStringList before = everything();
                // Only the first key of each sequence is pressed.
                QTest::keyClick(open, keys[0].key(), keys[0].keyboardModifiers());
                test::flush();
                const QStringList after = everything();
                EXPECT_TRUE(after == before) << changes(before, after).toStdString();
                // Closing everything, settling and resetting Module1 leave the next pairing the
                // state SetUp left.
                closeAllWindows();
                test::settle();
                Module1.reset();
            }
}
