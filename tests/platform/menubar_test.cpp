/*
 * Checks that the menu bar runs its EnableMenuItems callback before a keyboard shortcut acts. An
 * item the callback leaves disabled ignores its shortcut, and one it enables runs its bound
 * action. MenuWindow is a bare window with a menu bar, built only so the shortcuts have an active
 * window to arrive in.
 */
#include "platform/menubar.h"
#include "platform/window.h"
#include "tests/support/testservices.h"
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;

namespace {
class MenuWindow : public WindowClass<MenuWindow> {
public:
    static constexpr const char* kClassName = "MenuWindow";

protected:
    void createWindow() override
    {
        WindowDef d{QStringLiteral("Menus"), 200, 100};
        d.menuBar = true;
        build(d, {});
    }
};
}

TEST(MenuBar, EnablingRunsBeforeAShortcutActsAndDisabledItemsDoNothing)
{
    // The trailing true on Quit marks automatic enabling: after a run in which the program says
    // nothing, Quit stays on while Print goes back off.
    MenuBar bar({
        {MenuDef::Title, QStringLiteral("File"), QStringLiteral("File")},
        {MenuDef::Item, QStringLiteral("FilePrint"), QStringLiteral("Print..."), QStringLiteral("File"), {QKeySequence(QStringLiteral("Ctrl+P"))}},
        {MenuDef::Item, QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("File"), {QKeySequence(QStringLiteral("Ctrl+Q"))}, true},
    });
    // The bar lives on the stack, so it is set as current only for this test and cleared to
    // nullptr at the end.
    MenuBar::setCurrent(&bar);
    bool printable = false;
    int printed = 0, passes = 0;
    // passes counts the enabling runs, and printable decides whether this run turns Print on.
    bar.EnableMenuItems = [&] {
        ++passes;
        if (printable) bar.setItemEnabled(QStringLiteral("FilePrint"), true);
    };
    bar.bind(QStringLiteral("FilePrint"), [&] { ++printed; return true; });

    MenuWindow* w = MenuWindow::instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)); // shortcuts act in the active window
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 0);
    EXPECT_GE(passes, 1);
    printable = true;
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    // An item without automatic enabling is off again once the program says nothing.
    printable = false;
    bar.runEnabling();
    EXPECT_FALSE(bar.itemEnabled(QStringLiteral("FilePrint")));
    EXPECT_TRUE(bar.itemEnabled(QStringLiteral("FileQuit")));
    // choose reports false for the disabled Print item.
    EXPECT_FALSE(bar.choose(QStringLiteral("FilePrint")));
    w->closeNow();
    MenuBar::setCurrent(nullptr);
}
