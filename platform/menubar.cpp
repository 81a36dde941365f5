/*
 * Builds Qt menus from a flat table of rows: each title row makes a menu, and item and separator
 * rows join the menu named by their parent, so that title must come earlier in the table. Items
 * are then found by name, and a handler bound to a name runs when its action triggers. An enabling
 * pass resets items to their automatic state and then calls EnableMenuItems. It runs when a menu
 * is about to show, when a key matching a table shortcut is about to be resolved (through an
 * application-wide event filter), and inside choose. One instance can be marked current for
 * windows to attach.
 */
#include "platform/menubar.h"
#include "platform/window.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace vx {
namespace {
// The instance returned by current; the destructor clears it when that instance goes away.
MenuBar* g_current = nullptr;
}

MenuBar* MenuBar::current() { return g_current; }
void MenuBar::setCurrent(MenuBar* m) { g_current = m; }

MenuBar::MenuBar(const std::vector<MenuDef>& rows) : rows_(rows)
{
    for (const MenuDef& r : rows_) {
        if (r.type == MenuDef::Title) {
            auto* m = new QMenu(r.text);
            m->setObjectName(r.name);
            QObject::connect(m, &QMenu::aboutToShow, this, [this] { runEnabling(); });
            menus_[r.name] = m;
            order_.push_back(m);
            continue;
        }
        // std::map::at throws std::out_of_range when the parent title has not been created by an
        // earlier row.
        QMenu* m = menus_.at(r.parent);
        if (r.type == MenuDef::Separator) {
            QAction* sep = m->addSeparator();
            sep->setObjectName(r.name);
            actions_[r.name] = sep;
            continue;
        }
        QAction* a = m->addAction(r.text);
        a->setObjectName(r.name);
        a->setShortcuts(r.shortcuts);
        // Application-wide context lets an item's shortcut fire from any active window of the
        // program, not only from the window whose menu bar holds it.
        a->setShortcutContext(Qt::ApplicationShortcut);
        // Until the first enabling pass, an item's state is just its autoEnable flag.
        a->setEnabled(r.autoEnable);
        const QString name = r.name;
        QObject::connect(a, &QAction::triggered, this, [this, name] {
            auto it = handlers_.find(name);
            // The command counts as handled only when a handler is bound, is non-empty and returns
            // true.
            const bool handled = it != handlers_.end() && it->second && it->second();
            // Only the quit item falls back to quitApplication, and only when nothing handled it;
            // that quit can still be refused by a window's close veto.
            if (!handled && name == quitItem_) quitApplication();
        });
        actions_[r.name] = a;
    }
    qApp->installEventFilter(this);
}

MenuBar::~MenuBar()
{
    if (g_current == this) g_current = nullptr;
    // The menus were created without a Qt parent, so they are deleted here, and their actions go
    // with them.
    for (QMenu* m : order_) delete m;
}

QAction* MenuBar::action(const QString& name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MenuBar::menu(const QString& title) const
{
    auto it = menus_.find(title);
    return it == menus_.end() ? nullptr : it->second;
}

bool MenuBar::itemEnabled(const QString& name) const
{
    QAction* a = action(name);
    return a && a->isEnabled();
}

void MenuBar::setItemEnabled(const QString& name, bool enabled)
{
    if (QAction* a = action(name)) a->setEnabled(enabled);
}

void MenuBar::bind(const QString& name, std::function<bool()> handler) { handlers_[name] = std::move(handler); }

void MenuBar::runEnabling()
{
    // Only Item rows are reset; titles and separators are skipped. The program's callback runs
    // last, so its choices override the automatic flags.
    for (const MenuDef& r : rows_)
        if (r.type == MenuDef::Item) setItemEnabled(r.name, r.autoEnable);
    if (EnableMenuItems) EnableMenuItems();
}

bool MenuBar::choose(const QString& name)
{
    runEnabling();
    // An unknown name also gives false here, because itemEnabled is false when there is no action.
    if (!itemEnabled(name)) return false;
    action(name)->trigger();
    return true;
}

void MenuBar::attach(QMenuBar* bar)
{
    for (QMenu* m : order_) bar->addMenu(m);
}

// ShortcutOverride reaches the filter before Qt resolves the key as a shortcut, so the items are
// current when the matching action is tested. The event is never consumed.
bool MenuBar::eventFilter(QObject*, QEvent* e)
{
    // A shortcut is about to be looked up: bring the items up to date first.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(k->keyCombination());
        for (const MenuDef& r : rows_)
            for (const QKeySequence& s : r.shortcuts)
                if (s.matches(pressed) == QKeySequence::ExactMatch) {
                    runEnabling();
                    return false;
                }
    }
    return false;
}

} // namespace vx
