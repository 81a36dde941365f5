/*
 * Holds the menu bar as one fixed table and builds the single bar from it. Each row names a title,
 * item or separator, its caption, the title it sits under and its shortcuts; each title's row
 * comes before its items. Menu::instance builds the bar from the table at its first call, names
 * FileQuit as the quit item, makes the bar current, and returns that same bar on every later call.
 */
#include "app/menu.h"

const std::vector<vx::MenuDef>& Menu::table()
{
    using vx::MenuDef;
    // Turns each portable key string such as "Ctrl+P" into a QKeySequence; rows without shortcuts
    // pass an empty list instead.
    auto keys = [](std::initializer_list<const char*> list) {
        QList<QKeySequence> out;
        for (const char* k : list) out << QKeySequence(QString::fromLatin1(k));
        return out;
    };
    // Ctrl stands for the command key. "Ctrl+?" also answers Ctrl+Shift+/, the same keys
    // on most keyboards; a second sequence for it would make the shortcut ambiguous.
    static const std::vector<MenuDef> rows = {
        {MenuDef::Title, QStringLiteral("UntitledMenu2"), QStringLiteral("File"), {}, {}, false},
        {MenuDef::Item, QStringLiteral("FilePageSetup"), QStringLiteral("Page Setup..."), QStringLiteral("UntitledMenu2"), {}, false},
        {MenuDef::Item, QStringLiteral("FilePrint"), QStringLiteral("Print..."), QStringLiteral("UntitledMenu2"), keys({"Ctrl+P"}), false},
        {MenuDef::Item, QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("UntitledMenu2"), keys({"Ctrl+Q"}), false},
        {MenuDef::Title, QStringLiteral("Activity"), QStringLiteral("Activity"), {}, {}, false},
        {MenuDef::Item, QStringLiteral("Info"), QStringLiteral("Info..."), QStringLiteral("Activity"), keys({"Ctrl+I"}), true},
        {MenuDef::Separator, QStringLiteral("UntitledMenu1"), QStringLiteral("-"), QStringLiteral("Activity"), {}, true},
        {MenuDef::Item, QStringLiteral("Teach"), QStringLiteral("Vuror Iz (Tutorial)..."), QStringLiteral("Activity"), keys({"Ctrl+T"}), false},
        {MenuDef::Separator, QStringLiteral("UntitledMenu0"), QStringLiteral("-"), QStringLiteral("Activity"), {}, true},
        {MenuDef::Item, QStringLiteral("Guide"), QStringLiteral("Guide Me..."), QStringLiteral("Activity"), keys({"Ctrl+G"}), false},
        {MenuDef::Item, QStringLiteral("Help"), QStringLiteral("Help Me..."), QStringLiteral("Activity"), keys({"Ctrl+H"}), false},
        {MenuDef::Item, QStringLiteral("Cont"), QStringLiteral("Continue (Next Sum)"), QStringLiteral("Activity"), keys({"Ctrl+N"}), false},
        {MenuDef::Title, QStringLiteral("HelpMenu"), QStringLiteral("Help"), {}, {}, true},
        {MenuDef::Item, QStringLiteral("ProgHelp"), QStringLiteral("Vantorix Help..."), QStringLiteral("HelpMenu"), keys({"Ctrl+?"}), true},
        // No application menu on this platform: the about item stays in Help.
        {MenuDef::Item, QStringLiteral("AppleAbout"), QStringLiteral("About Vantorix..."), QStringLiteral("HelpMenu"), {}, false},
    };
    // The table is a function-local static, built once on the first call and shared by every later
    // caller, including the bar's construction.
    return rows;
}

vx::MenuBar* Menu::instance()
{
    static vx::MenuBar* bar = nullptr;
    // Built only while still null, so the quit item and the current bar are set once; every later
    // call returns the same pointer.
    if (!bar) {
        bar = new vx::MenuBar(table());
        bar->setQuitItem(QStringLiteral("FileQuit"));
        vx::MenuBar::setCurrent(bar);
    }
    return bar;
}
