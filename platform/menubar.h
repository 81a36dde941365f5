#pragma once
// The application's one menu bar, shared by the windows that carry it. Items are
// reached by name; an enabling pass runs before a menu shows and before a
// shortcut acts, so what is enabled always follows the program's state.
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace vx {

struct MenuDef {
    enum Type { Title, Item, Separator } type;
    QString name;
    QString text;
    QString parent;                 // the title the row belongs to
    QList<QKeySequence> shortcuts;  // first one is shown in the menu
    bool autoEnable = false;
};

class MenuBar : public QObject {
public:
    explicit MenuBar(const std::vector<MenuDef>& rows);
    ~MenuBar() override;

    static MenuBar* current();
    static void setCurrent(MenuBar* m);

    const std::vector<MenuDef>& rows() const { return rows_; }
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& title) const;
    bool itemEnabled(const QString& name) const;
    void setItemEnabled(const QString& name, bool enabled);

    // Handler of the item of that name; true when it handled the command.
    void bind(const QString& name, std::function<bool()> handler);
    // The standard quit item: when its handler leaves the command unhandled,
    // the application quit follows (asking every window's close veto).
    void setQuitItem(const QString& name) { quitItem_ = name; }
    // Runs before a menu shows and before a shortcut acts.
    std::function<void()> EnableMenuItems;
    // Resets every item to its automatic state, then asks the program.
    void runEnabling();
    // Chooses an item as the pupil would: enabling pass, then its handler when enabled.
    bool choose(const QString& name);

    void attach(QMenuBar* bar);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    std::vector<MenuDef> rows_;
    std::map<QString, QAction*> actions_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, std::function<bool()>> handlers_;
    std::vector<QMenu*> order_;
    QString quitItem_;
};

} // namespace vx
