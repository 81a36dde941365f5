#pragma once
// Windows: one instance per class, built from a layout table, reached by the
// class name (Name::instance() builds when none is open, Name::existing() never).
#include "platform/controls.h"
#include "platform/layout.h"
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QMenuBar;
class QKeyEvent;
class QCloseEvent;

namespace vx {

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QString& className);
    ~Window() override;

    const QString& className() const { return className_; }

    // Finding controls by name (and index for control arrays).
    Control* control(const QString& name, int index = -1) const;
    template <class T> T* ctl(const QString& name, int index = -1) const
    {
        T* c = dynamic_cast<T*>(control(name, index));
        if (!c) missingControl(name, index);
        return c;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    void Show();
    void Hide();
    // Asks the close veto, then closes: the close events run and the window
    // leaves the register at once. False when the veto kept it open.
    bool Close();
    // Closes without asking (after an application quit was agreed).
    void closeNow();
    bool isClosed() const { return closed_; }
    bool Visible() const { return !isHidden() && !closed_; }

    QString title() const { return title_; }
    void setTitle(const QString& t);
    // The whole window drawn again. Controls already redraw whatever they change,
    // so only what the program draws itself (canvas and window Paint handlers)
    // can be out of date, and only that is drawn.
    void Refresh();
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& c);
    QWidget* content() const { return content_; }
    Frame frame() const { return def_.frame; }

    // Return and Escape.
    PushButton* defaultButton() const;
    PushButton* cancelButton() const;
    bool pressDefault();
    bool pressCancel();
    // No control keeps the keyboard focus.
    void clearFocus();
    EditField* focusedField() const;

    // Window events; a window class points them at its Event_ methods.
    std::function<void()> onOpen;
    std::function<void()> onClose;
    std::function<bool(bool appQuitting)> onCancelClose;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void(Graphics&)> onPaint;
    std::function<bool(int x, int y)> onMouseDown;

    // Hover: the control the pointer rests on, and moving it (content coordinates).
    Control* hovered() const { return hovered_; }
    void pointerMoved(QPoint contentPos);
    void pointerLeft();
    Control* controlAt(QPoint contentPos) const;

    // Called by a control whose visibility changed, so children follow.
    void controlVisibilityChanged(Control* c);
    // Drawing of the content area's stale region (backdrop, colour, onPaint); the
    // controls draw themselves on top.
    void paintContent(QWidget* on, const QRegion& region);

protected:
    // The class builds itself here: build(def, table), then binds its members and handlers.
    virtual void createWindow() = 0;
    void build(const WindowDef& def, const std::vector<ControlDef>& table);

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class WindowRegister;
    void construct();
    void place();
    void applyFocusOrder();
    [[noreturn]] void missingControl(const QString& name, int index) const;

    QString className_;
    QString title_;
    WindowDef def_;
    QColor backColor_;
    QWidget* content_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* hovered_ = nullptr;
    bool closed_ = false;
    bool constructing_ = false;
};

// The register of open windows, keyed "Class.Class".
class WindowRegister {
public:
    static Window* find(const QString& className);
    static void add(Window* w);
    static void remove(Window* w);
    // Open windows, most recently opened last.
    static std::vector<Window*> all();
    // Builds and registers a window of that class.
    static void construct(Window* w) { w->construct(); }
};

// Window classes derive from WindowClass<Self> and define kClassName and createWindow();
// a family of windows sharing a frame passes its own base, itself a Window.
template <class T, class Base = Window>
class WindowClass : public Base {
public:
    WindowClass() : Base(QString::fromLatin1(T::kClassName)) {}
    static T* instance()
    {
        if (T* w = existing()) return w;
        T* w = new T;
        WindowRegister::construct(w);
        return w;
    }
    static T* existing() { return static_cast<T*>(WindowRegister::find(QString::fromLatin1(T::kClassName))); }
};

// Window classes not built yet: reaching one records the request and opens nothing.
void requestPending(const QString& className);
const QStringList& pendingRequests();
void clearPendingRequests();

// Closes every open window without asking (end of the run, tests).
void closeAllWindows();

} // namespace vx

namespace vx {
// An application quit: every open window's close veto is asked, hidden ones
// too, most recent first; the first that objects stops it. Otherwise all close
// and the program ends with status 0. False when a window objected.
bool quitApplication();
}
