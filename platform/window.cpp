/*
 * Top-level windows built from a window definition and a table of controls. Each has a content
 * widget that paints the colour, the backdrop picture and onPaint, and an optional menu bar
 * showing the current MenuBar's menus. The expected order is build, then construct, which
 * registers the window, runs Open events and onOpen, then places and shows it unless it was closed
 * meanwhile. Close asks onCancelClose(false) and then closeNow, which runs Close events and
 * onClose, unregisters the window, hides it and deletes it later. One application-wide filter
 * turns pointer moves into MouseEnter and MouseExit on the topmost shown control. quitApplication
 * asks every window's veto, newest first, before closing all of them.
 */
#include "platform/window.h"
#include "platform/menubar.h"
#include "platform/pictures.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <stdexcept>

namespace vx {
namespace {

// Windows in the order construct registered them; closeNow and the destructor remove them.
std::vector<Window*>& openWindows()
{
    static std::vector<Window*> w;
    return w;
}

// Class names gathered by requestPending; they are only stored and cleared here.
QStringList& pending()
{
    static QStringList p;
    return p;
}

// The window's drawing area: colour, backdrop and the window's own Paint.
class ContentWidget : public QWidget {
public:
    // Mouse tracking makes moves arrive with no button held, so the pointer filter sees hovering.
    explicit ContentWidget(Window* w) : QWidget(w), w_(w) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent* e) override { w_->paintContent(this, e->region()); }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Coordinates are relative to the content widget; a closed window gets no MouseDown.
        if (!w_->isClosed() && w_->onMouseDown) w_->onMouseDown(int(e->position().x()), int(e->position().y()));
    }

private:
    Window* w_;
};

// Watches the pointer over every window of the program, so enter and exit
// reach the control on top, disabled ones included, passive ones not at all.
class PointerWatch : public QObject {
public:
    // Moves from any widget, child controls included, are mapped to the content coordinates of the
    // top-level window holding them. Leave counts only when it is sent to the window itself, so
    // moving between its child widgets keeps the hover. The event is never consumed.
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove && obj->isWidgetType()) {
            auto* wid = static_cast<QWidget*>(obj);
            if (auto* win = dynamic_cast<Window*>(wid->window())) {
                const QPointF global = static_cast<QMouseEvent*>(e)->globalPosition();
                win->pointerMoved(win->content()->mapFromGlobal(global.toPoint()));
            }
        } else if (e->type() == QEvent::Enter && obj->isWidgetType()) {
            // A pointer that jumps in (a fast hand, a window opened under it)
            // brings an enter with no move: it counts as arriving there.
            auto* wid = static_cast<QWidget*>(obj);
            auto* enter = dynamic_cast<QEnterEvent*>(e);
            if (auto* win = dynamic_cast<Window*>(wid->window()); win && enter)
                win->pointerMoved(win->content()->mapFromGlobal(enter->globalPosition().toPoint()));
        } else if (e->type() == QEvent::Leave) {
            if (auto* win = dynamic_cast<Window*>(obj)) win->pointerLeft();
        }
        return false;
    }
};

void watchPointer()
{
    static PointerWatch* watch = nullptr;
    // The filter is created and installed once per process, with the first window, and stays for
    // the program's life.
    if (!watch) {
        watch = new PointerWatch;
        qApp->installEventFilter(watch);
    }
}

} // namespace

Window::Window(const QString& className) : QWidget(nullptr), className_(className)
{
    // Qt never deletes the window on its own close; deletion goes through closeNow's deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
    content_ = new ContentWidget(this);
    watchPointer();
}

Window::~Window()
{
    // Marked closed first, so callbacks reached during teardown return early; the window is also
    // unregistered in case closeNow never ran.
    closed_ = true;
    WindowRegister::remove(this);
    hovered_ = nullptr;
    // Widgets go first, while the controls they report to still exist.
    delete content_;
    content_ = nullptr;
    // The controls are released while the QWidget base still exists.
    controls_.clear();
}

// A negative index matches any index, and the first match in table order is returned.
Control* Window::control(const QString& name, int index) const
{
    for (const auto& c : controls_)
        if (c->name() == name && (index < 0 || c->index() == index)) return c.get();
    return nullptr;
}

void Window::missingControl(const QString& name, int index) const
{
    throw std::logic_error(QStringLiteral("%1 has no control %2(%3) of that kind").arg(className_, name).arg(index).toStdString());
}

void ControlDef::wrongKind(Control* c)
{
    throw std::logic_error(QStringLiteral("control %1(%2) is not of the member's kind").arg(c->name()).arg(c->index()).toStdString());
}

namespace {

// Attaches a row's handlers; a handler the control's kind has no event for is a table fault.
void attachEvents(Control* c, const ControlEvents& e)
{
    // Each mismatch throws std::logic_error naming the control and the event, so table mistakes
    // show up at build time.
    auto fault = [c](const char* event) {
        throw std::logic_error(QStringLiteral("control %1 has no %2 event").arg(c->name(), QLatin1String(event)).toStdString());
    };
    if (e.open) c->Open = e.open;
    if (e.close) c->Close = e.close;
    if (e.mouseEnter) c->MouseEnter = e.mouseEnter;
    if (e.mouseExit) c->MouseExit = e.mouseExit;
    if (e.mouseDown) c->MouseDown = e.mouseDown;
    if (e.mouseUp) c->MouseUp = e.mouseUp;
    if (e.action) {
        // Only push buttons, radio buttons and timers accept an Action handler.
        if (auto* b = dynamic_cast<PushButton*>(c)) b->Action = e.action;
        else if (auto* r = dynamic_cast<RadioButton*>(c)) r->Action = e.action;
        else if (auto* t = dynamic_cast<Timer*>(c)) t->Action = e.action;
        else fault("Action");
    }
    if (e.change) {
        if (auto* p = dynamic_cast<PopupMenu*>(c)) p->Change = e.change;
        else if (auto* t = dynamic_cast<TabPanel*>(c)) t->Change = e.change;
        else fault("Change");
    }
    if (e.paint) {
        if (auto* cv = dynamic_cast<Canvas*>(c)) cv->Paint = e.paint;
        else fault("Paint");
    }
    if (e.keyDown || e.textChange || e.gotFocus || e.lostFocus) {
        auto* f = dynamic_cast<EditField*>(c);
        // fault throws, so f is never used when it is null.
        if (!f) fault("field");
        if (e.keyDown) f->KeyDown = e.keyDown;
        if (e.textChange) f->TextChange = e.textChange;
        if (e.gotFocus) f->GotFocus = e.gotFocus;
        if (e.lostFocus) f->LostFocus = e.lostFocus;
    }
}

} // namespace

// The content starts under the menu bar, and the window is fixed at content height plus menu
// height: a 300-high content with a 22-high bar gives 322. A menu bar appears only when the
// definition asks for one and a current MenuBar exists.
void Window::build(const WindowDef& def, const std::vector<ControlDef>& table)
{
    def_ = def;
    setTitle(def.title);
    int menuHeight = 0;
    if (def.menuBar && MenuBar::current()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        MenuBar::current()->attach(menuBar_);
        menuHeight = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, def.width, menuHeight);
    }
    content_->setGeometry(0, menuHeight, def.width, def.height);
    setFixedSize(def.width, def.height + menuHeight);
    if (def.frame == Frame::MovableModal) {
        // A MovableModal window blocks every other window and has no close or minimise button.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::ApplicationModal);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | (def.minimiseBox ? Qt::WindowMinimizeButtonHint : Qt::WindowType(0))
                       | (def.closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
    }
    setBackColor(def.backColor);

    for (const ControlDef& d : table) {
        std::unique_ptr<Control> c;
        switch (d.kind) {
        case Kind::PushButton: c = std::make_unique<PushButton>(this, d); break;
        case Kind::StaticText: c = std::make_unique<StaticText>(this, d); break;
        case Kind::EditField: c = std::make_unique<EditField>(this, d); break;
        case Kind::RadioButton: c = std::make_unique<RadioButton>(this, d); break;
        case Kind::PopupMenu: c = std::make_unique<PopupMenu>(this, d); break;
        case Kind::Canvas: c = std::make_unique<Canvas>(this, d); break;
        case Kind::Rectangle:
        case Kind::RoundRectangle: c = std::make_unique<RectangleControl>(this, d); break;
        case Kind::Line: c = std::make_unique<LineControl>(this, d); break;
        case Kind::Separator: c = std::make_unique<SeparatorControl>(this, d); break;
        case Kind::ImageWell: c = std::make_unique<ImageWell>(this, d); break;
        case Kind::Timer: c = std::make_unique<Timer>(this, d); break;
        case Kind::TabPanel: c = std::make_unique<TabPanel>(this, d); break;
        }
        // Raising each new widget in table order puts later rows above earlier ones, which
        // controlAt mirrors by searching backwards.
        if (c->widget()) c->widget()->raise(); // later controls lie on top
        if (d.bind_) d.bind_(c.get());
        controls_.push_back(std::move(c));
    }
    // The offset selects the controls just added by this table, so controls already present keep
    // their handlers.
    for (size_t i = 0; i < table.size(); ++i) attachEvents(controls_[controls_.size() - table.size() + i].get(), table[i].events_);
    applyFocusOrder();
}

// Each focus-order name is chained to the next; a name without a control or widget throws through
// missingControl, and fewer than two names do nothing.
void Window::applyFocusOrder()
{
    const auto widgetOf = [this](const QString& name) {
        Control* c = control(name);
        if (!c || !c->widget()) missingControl(name, -1);
        return c->widget();
    };
    for (qsizetype i = 1; i < def_.focusOrder.size(); ++i)
        QWidget::setTabOrder(widgetOf(def_.focusOrder[i - 1]), widgetOf(def_.focusOrder[i]));
}

// constructing_ keeps activation callbacks silent while Open events and onOpen run. Because any of
// those may close the window, closed_ is checked before each call and before placing and showing.
void Window::construct()
{
    constructing_ = true;
    WindowRegister::add(this);
    createWindow();
    for (const auto& c : controls_) c->updateMouseTransparency();
    for (const auto& c : controls_)
        if (c->Open && !closed_) c->Open();
    if (onOpen && !closed_) onOpen();
    constructing_ = false;
    if (closed_) return;
    place();
    if (def_.visible) Show();
}

// AsGiven uses the stored left and top. Otherwise the window is centred on the primary screen, or
// for CenterParentScreen on the active window's screen, else on the first registered window's
// screen.
void Window::place()
{
    if (def_.placement == Placement::AsGiven) {
        move(def_.left, def_.top);
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (def_.placement == Placement::CenterParentScreen) {
        if (QWidget* active = QApplication::activeWindow()) screen = active->screen();
        else if (!openWindows().empty() && openWindows().front() != this) screen = openWindows().front()->screen();
    }
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    // A 400 by 300 window on a 1920 by 1080 area at the origin: the centre (959, 539) minus (200,
    // 150) gives (759, 389).
    move(avail.center() - QPoint(width() / 2, height() / 2));
}

void Window::Show()
{
    if (closed_) return;
    show();
    raise();
    activateWindow();
}

void Window::Hide() { hide(); }

// Returns true when the window is or becomes closed, and false when onCancelClose vetoes; false is
// passed to it because this is not a quit.
bool Window::Close()
{
    if (closed_) return true;
    if (onCancelClose && onCancelClose(false)) return false;
    closeNow();
    return true;
}

// No veto is asked. Control Close events come before onClose, and both run before the window is
// marked closed, so their code still sees an open window. deleteLater defers deletion to the event
// loop, so code running from one of this window's handlers keeps a live object.
void Window::closeNow()
{
    if (closed_) return;
    for (const auto& c : controls_)
        if (c->Close) c->Close();
    if (onClose) onClose();
    closed_ = true;
    WindowRegister::remove(this);
    hovered_ = nullptr;
    hide();
    deleteLater();
}

void Window::setTitle(const QString& t)
{
    title_ = t;
    // Given an empty title the window system writes the program's name there; a
    // blank leaves the bar as empty as it was meant to be.
    setWindowTitle(t.isEmpty() ? QStringLiteral(" ") : t);
}

void Window::Refresh()
{
    if (closed_) return;
    // The content is repainted only when onPaint is set; canvases are repainted only when they
    // have a Paint handler.
    if (onPaint) content_->update();
    for (const auto& c : controls_)
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->Paint) canvas->widget()->update();
}

void Window::setBackColor(const QColor& c)
{
    backColor_ = c;
    // Automatic fill stays off because paintContent fills with backColor_ itself; an invalid
    // colour leaves the background unfilled.
    content_->setAutoFillBackground(false);
    content_->update();
}

void Window::paintContent(QWidget* on, const QRegion& region)
{
    QPainter p(on);
    if (backColor_.isValid()) p.fillRect(on->rect(), backColor_);
    if (!def_.backdrop.isEmpty())
        if (const QImage* img = Picture(def_.backdrop)) {
            // Only the stale parts: a whole-picture draw, even clipped, costs as
            // much as repainting the window.
            for (const QRect& r : region) p.drawImage(r.topLeft(), *img, r);
        }
    // region only limits the backdrop; onPaint draws over the whole content each time.
    if (onPaint && !closed_) {
        PainterGraphics g(&p);
        onPaint(g);
    }
}

// Among shown, enabled default buttons, the last in table order wins; null when there is none.
PushButton* Window::defaultButton() const
{
    PushButton* found = nullptr;
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->isDefault() && b->shownInWindow() && b->enabled())
            found = b;
    return found;
}

PushButton* Window::cancelButton() const
{
    PushButton* found = nullptr;
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->isCancel() && b->shownInWindow() && b->enabled())
            found = b;
    return found;
}

bool Window::pressDefault()
{
    // Returns false and does nothing when no button qualifies, so Return can be pressed with no
    // effect.
    if (PushButton* b = defaultButton()) { b->Push(); return true; }
    return false;
}

bool Window::pressCancel()
{
    if (PushButton* b = cancelButton()) { b->Push(); return true; }
    return false;
}

void Window::clearFocus()
{
    if (QWidget* f = focusWidget()) f->clearFocus();
}

EditField* Window::focusedField() const
{
    QWidget* f = focusWidget();
    if (!f) return nullptr;
    for (const auto& c : controls_)
        if (c->widget() == f) return dynamic_cast<EditField*>(c.get());
    return nullptr;
}

// Searching from the end finds the topmost control first, since later controls lie on top.
Control* Window::controlAt(QPoint pos) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = it->get();
        if (!c->shownInWindow() || !c->takesPointer()) continue; // timers never take the pointer
        if (QRect(c->left(), c->top(), c->width(), c->height()).contains(pos)) return c;
    }
    return nullptr;
}

// MouseExit runs before MouseEnter. That handler may close the window or move the hover, so both
// are checked again and a stale enter is dropped.
void Window::pointerMoved(QPoint pos)
{
    if (closed_) return;
    Control* now = controlAt(pos);
    if (now == hovered_) return;
    Control* before = hovered_;
    hovered_ = now;
    if (before && before->MouseExit && before->shownInWindow()) before->MouseExit();
    if (closed_ || hovered_ != now) return;
    if (now && now->MouseEnter) now->MouseEnter();
}

void Window::pointerLeft()
{
    Control* before = hovered_;
    hovered_ = nullptr;
    // An exit is sent only while the window is open and the control is still shown.
    if (before && !closed_ && before->MouseExit && before->shownInWindow()) before->MouseExit();
}

void Window::controlVisibilityChanged(Control*)
{
    for (const auto& c : controls_) c->refreshShown();
    // The hover is dropped silently, with no MouseExit, when the hovered control is no longer
    // shown.
    if (hovered_ && !hovered_->shownInWindow()) hovered_ = nullptr; // hidden controls get no pointer events
}

// The system close is always refused here and routed through Close, which closes the window
// through closeNow and deleteLater. A window already closed accepts, and one that is modal or has
// no close box ignores the request.
void Window::closeEvent(QCloseEvent* e)
{
    // The close box (or the window manager). Windows without one stay open.
    if (closed_) { e->accept(); return; }
    e->ignore();
    if (def_.frame == Frame::MovableModal || !def_.closeBox) return;
    Close();
}

// Return and Enter press the default button and Escape the cancel button; the keys go no further
// even when no button takes them.
void Window::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pressDefault(); return;
    case Qt::Key_Escape: pressCancel(); return;
    default: QWidget::keyPressEvent(e);
    }
}

void Window::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Activation callbacks are skipped during construct and after closing.
    if (e->type() != QEvent::ActivationChange || closed_ || constructing_) return;
    if (isActiveWindow()) {
        if (onActivate) onActivate();
    } else if (onDeactivate) {
        onDeactivate();
    }
}

// ---- register ----

Window* WindowRegister::find(const QString& className)
{
    for (Window* w : openWindows())
        if (w->className() == className) return w;
    return nullptr;
}

void WindowRegister::add(Window* w) { openWindows().push_back(w); }

// Every entry equal to w is erased, so a window added twice leaves the register completely.
void WindowRegister::remove(Window* w) { std::erase(openWindows(), w); }

// A copy is returned, so callers can close windows, which changes the register, while iterating.
std::vector<Window*> WindowRegister::all() { return openWindows(); }

void requestPending(const QString& className) { pending() << className; }
const QStringList& pendingRequests() { return pending(); }
void clearPendingRequests() { pending().clear(); }

void closeAllWindows()
{
    // No veto is asked here; each window closes at once.
    for (Window* w : WindowRegister::all()) w->closeNow();
}

} // namespace vx

#include "platform/services.h"
namespace vx {
// Vetoes are asked newest window first, with true meaning a quit. The first refusal returns false
// and leaves every window open; otherwise all windows close and the event loop ends with code 0.
bool quitApplication()
{
    const std::vector<Window*> wins = WindowRegister::all();
    for (auto it = wins.rbegin(); it != wins.rend(); ++it)
        if ((*it)->onCancelClose && (*it)->onCancelClose(true)) return false;
    closeAllWindows();
    services().quit(0);
    return true;
}
}
