#pragma once
// A window's layout: its own properties and one table of controls in creation
// order (a later control lies on top). Rows are written with small builders:
//   button("OKButton", 601, 400, 76, 20, "OK").isDefault().hidden()
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vx {

class Control;
class Graphics;

// Handlers a table row attaches to its control. Each fits the kinds that have
// that event (Action: buttons, radio buttons, timers; Change: popups and tab
// panels; Paint: canvases; KeyDown, TextChange, GotFocus, LostFocus: fields).
struct ControlEvents {
    std::function<void()> action, change, textChange, gotFocus, lostFocus;
    std::function<void()> open, close, mouseEnter, mouseExit;
    std::function<bool(const QString& key)> keyDown;
    std::function<bool(int x, int y)> mouseDown;
    std::function<void(int x, int y)> mouseUp;
    std::function<void(Graphics&)> paint;
};

enum class Kind {
    PushButton, StaticText, EditField, RadioButton, PopupMenu, Canvas, Rectangle,
    RoundRectangle, Line, Separator, ImageWell, Timer, TabPanel
};
enum class Align { Left, Center, Right };
enum class Frame { Document, MovableModal };
enum class Placement { AsGiven, CenterParentScreen, CenterMainScreen };

struct ControlDef {
    Kind kind = Kind::StaticText;
    QString name;
    int index = -1; // member of a control array when >= 0
    int left = 0, top = 0, width = 0, height = 0;
    QString text;   // caption, text or initial field text
    QString font = QStringLiteral("System");
    double size = 12;
    bool bold_ = false, italic_ = false, underline_ = false;
    Align align_ = Align::Left;
    bool multiline_ = false;
    QColor textColor_ = QColor(0, 0, 0);
    QColor backColor_;   // fields: background; invalid = platform default
    QColor fillColor_;   // rectangles: invalid = no fill
    QColor borderColor_ = QColor(0, 0, 0);
    int borderWidth_ = 1;
    int ovalWidth_ = 12, ovalHeight_ = 12;
    bool visible_ = true, enabled_ = true;
    int limit_ = 0;
    bool readOnly_ = false;
    bool fieldBorder_ = true; // fields: a frame, or none so the field reads as part of its text line
    bool default_ = false, cancel_ = false;
    bool value_ = false;
    QStringList items_;
    int listIndex_ = -1;
    QString picture_;
    QString helpTag_;
    QString parent_;     // containing control (rectangle, text or tab panel)
    int page_ = -1;      // page of the parent tab panel
    int x2_ = 0, y2_ = 0; // second end point of a line (the first is left, top)
    int penWidth_ = 1;
    int timerMode_ = 2;  // 0 off, 1 single, 2 repeating
    int period_ = 1000;
    QString a11y_;       // name for assistive technology when the control shows no text
    std::function<void(Control*)> bind_; // sets the window's typed member
    ControlEvents events_;

    // Binding: a row names its member and its handlers, and nothing else does.
    //   button("OKButton", 601, 400, 76, 20, "OK").into(OKButton).onAction([this] { OKButton_Action(); })
    // The member is set as soon as the control exists; handlers are attached
    // once the whole table is built, so none runs while the window is built.
    template <class T> ControlDef& into(T*& member)
    {
        bind_ = [&member](Control* c) { member = boundAs<T>(c); };
        return *this;
    }
    ControlDef& onAction(std::function<void()> f) { events_.action = std::move(f); return *this; }
    ControlDef& onChange(std::function<void()> f) { events_.change = std::move(f); return *this; }
    ControlDef& onTextChange(std::function<void()> f) { events_.textChange = std::move(f); return *this; }
    ControlDef& onGotFocus(std::function<void()> f) { events_.gotFocus = std::move(f); return *this; }
    ControlDef& onLostFocus(std::function<void()> f) { events_.lostFocus = std::move(f); return *this; }
    ControlDef& onOpen(std::function<void()> f) { events_.open = std::move(f); return *this; }
    ControlDef& onClose(std::function<void()> f) { events_.close = std::move(f); return *this; }
    ControlDef& onMouseEnter(std::function<void()> f) { events_.mouseEnter = std::move(f); return *this; }
    ControlDef& onMouseExit(std::function<void()> f) { events_.mouseExit = std::move(f); return *this; }
    ControlDef& onKeyDown(std::function<bool(const QString&)> f) { events_.keyDown = std::move(f); return *this; }
    ControlDef& onMouseDown(std::function<bool(int, int)> f) { events_.mouseDown = std::move(f); return *this; }
    ControlDef& onMouseUp(std::function<void(int, int)> f) { events_.mouseUp = std::move(f); return *this; }
    ControlDef& onPaint(std::function<void(Graphics&)> f) { events_.paint = std::move(f); return *this; }

private:
    template <class T> static T* boundAs(Control* c)
    {
        T* t = dynamic_cast<T*>(c);
        if (!t) wrongKind(c);
        return t;
    }
    [[noreturn]] static void wrongKind(Control* c);
public:

    ControlDef& at(int index) { this->index = index; return *this; }
    ControlDef& withFont(const QString& f, double s) { font = f; size = s; return *this; }
    ControlDef& textSize(double s) { size = s; return *this; }
    ControlDef& bold(bool b = true) { bold_ = b; return *this; }
    ControlDef& italic(bool b = true) { italic_ = b; return *this; }
    ControlDef& underline(bool b = true) { underline_ = b; return *this; }
    ControlDef& centred() { align_ = Align::Center; return *this; }
    ControlDef& rightAligned() { align_ = Align::Right; return *this; }
    ControlDef& multiline() { multiline_ = true; return *this; }
    ControlDef& colour(int r, int g, int b) { textColor_ = QColor(r, g, b); return *this; }
    ControlDef& colour(const QColor& c) { textColor_ = c; return *this; }
    ControlDef& back(int r, int g, int b) { backColor_ = QColor(r, g, b); return *this; }
    ControlDef& fill(int r, int g, int b) { fillColor_ = QColor(r, g, b); return *this; }
    ControlDef& border(int r, int g, int b, int width = 1) { borderColor_ = QColor(r, g, b); borderWidth_ = width; return *this; }
    ControlDef& oval(int w, int h) { ovalWidth_ = w; ovalHeight_ = h; return *this; }
    ControlDef& hidden(bool h = true) { visible_ = !h; return *this; }
    ControlDef& disabled() { enabled_ = false; return *this; }
    ControlDef& limit(int n) { limit_ = n; return *this; }
    ControlDef& readOnly() { readOnly_ = true; return *this; }
    ControlDef& borderless() { fieldBorder_ = false; return *this; }
    ControlDef& isDefault() { default_ = true; return *this; }
    ControlDef& isCancel() { cancel_ = true; return *this; }
    ControlDef& selected() { value_ = true; return *this; }
    ControlDef& items(const QStringList& list, int chosen = 0) { items_ = list; listIndex_ = chosen; return *this; }
    ControlDef& picture(const QString& p) { picture_ = p; return *this; }
    ControlDef& helpTag(const QString& t) { helpTag_ = t; return *this; }
    ControlDef& inside(const QString& p, int page = -1) { parent_ = p; page_ = page; return *this; }
    ControlDef& pen(int w) { penWidth_ = w; return *this; }
    ControlDef& timer(int mode, int period) { timerMode_ = mode; period_ = period; return *this; }
    ControlDef& accessibleName(const QString& n) { a11y_ = n; return *this; }
};

ControlDef button(const QString& name, int l, int t, int w, int h, const QString& caption);
ControlDef text(const QString& name, int l, int t, int w, int h, const QString& text);
ControlDef field(const QString& name, int l, int t, int w, int h, const QString& text = {});
ControlDef radio(const QString& name, int l, int t, int w, int h, const QString& caption = {});
ControlDef popup(const QString& name, int l, int t, int w, int h, const QStringList& items);
ControlDef canvas(const QString& name, int l, int t, int w, int h);
ControlDef rectangle(const QString& name, int l, int t, int w, int h);
ControlDef roundRectangle(const QString& name, int l, int t, int w, int h);
ControlDef line(const QString& name, int x1, int y1, int x2, int y2);
ControlDef separator(const QString& name, int l, int t, int w, int h);
ControlDef imageWell(const QString& name, int l, int t, int w, int h, const QString& picture = {});
ControlDef timer(const QString& name, int mode = 2, int period = 1000);
ControlDef tabPanel(const QString& name, int l, int t, int w, int h, const QStringList& tabs);
// A raised exponent (or fraction digit) laid over the blanks a text leaves for
// it: a multi-line Helvetica label, 10 px and 8 x 13 unless the row says
// otherwise (.textSize(9), .withFont(...), .colour(...), a size of its own).
ControlDef raised(const QString& name, int l, int t, const QString& digits = QStringLiteral("2"), int w = 8, int h = 13);

struct WindowDef {
    QString title;
    int width = 600, height = 400;
    Frame frame = Frame::Document;
    Placement placement = Placement::CenterParentScreen;
    int left = 0, top = 0;       // for Placement::AsGiven
    QColor backColor;            // invalid = platform default
    QString backdrop;            // picture drawn behind the controls
    bool menuBar = false;        // carries the application's menu bar
    bool visible = true;         // shown when created
    bool closeBox = true;
    bool minimiseBox = false;
    // The order Tab visits the named controls in; the others keep the table's
    // order around them. Empty: the table's order throughout.
    QStringList focusOrder;
};

} // namespace vx
