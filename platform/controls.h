#pragma once
// The controls a window is built from. Each keeps the properties and events the
// program's handlers use; the Qt widget behind it is widget().
#include "platform/graphics.h"
#include "platform/layout.h"
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class QTimer;
class QKeyEvent;
class QPainter;

namespace vx {

class Window;

class Control {
public:
    Control(Window* window, const ControlDef& def);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }
    Window* window() const { return window_; }
    QWidget* widget() const { return widget_; }
    Control* parentControl() const { return parent_; }
    int panelPage() const { return page_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    virtual void setBounds(int left, int top, int width, int height);
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }

    // The control's own Visible flag; it shows only while its parents show too.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Shown on screen: own flag, parent control's and tab page's.
    bool shownInWindow() const;

    QString helpTag() const { return helpTag_; }
    void setHelpTag(const QString& tag);

    // Events.
    std::function<void()> Open;
    std::function<void()> Close;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    // True keeps the press: the release then comes to MouseUp wherever it is.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;

    // True when the pointer can rest on it (passive controls without mouse
    // handlers let the pointer through to what lies beneath).
    bool takesPointer() const;
    // Re-applies the widget's visibility from the flags (after a parent changed).
    void refreshShown();

protected:
    void setWidget(QWidget* w);
    virtual bool passive() const { return false; }
    void updateMouseTransparency();

    Window* window_;
    Kind kind_;
    QString name_;
    int index_;
    int left_, top_, width_, height_;
    bool visible_, enabled_;
    QString helpTag_;
    Control* parent_ = nullptr;
    int page_ = -1;
    QWidget* widget_ = nullptr;

    friend class Window;
};

// Font properties shared by texts, fields and buttons.
class TextStyle {
public:
    QString textFont() const { return font_; }
    double textSize() const { return size_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    bool underline() const { return underline_; }
    // Each setter redraws only when the value changes.
    void setTextFont(const QString& f) { change(font_, f); }
    void setTextSize(double s) { change(size_, s); }
    void setBold(bool b) { change(bold_, b); }
    void setItalic(bool b) { change(italic_, b); }
    void setUnderline(bool b) { change(underline_, b); }

protected:
    void initStyle(const ControlDef& d) { font_ = d.font; size_ = d.size; bold_ = d.bold_; italic_ = d.italic_; underline_ = d.underline_; }
    virtual void applyFont() = 0;
    template <class T, class V> void change(T& property, const V& value)
    {
        if (property == value) return;
        property = value;
        applyFont();
    }
    QString font_;
    double size_ = 12;
    bool bold_ = false, italic_ = false, underline_ = false;
};

class PushButton : public Control, public TextStyle {
public:
    PushButton(Window* w, const ControlDef& d);
    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    bool isDefault() const { return default_; }
    void setDefault(bool d);
    bool isCancel() const { return cancel_; }
    void setCancel(bool c) { cancel_ = c; }
    // Runs Action at once, as a click would, whether shown or enabled.
    void Push();
    std::function<void()> Action;

protected:
    void applyFont() override;

private:
    QString caption_;
    bool default_, cancel_;
};

class StaticText : public Control, public TextStyle {
public:
    StaticText(Window* w, const ControlDef& d);
    QString text() const { return text_; }
    void setText(const QString& t);
    QColor textColor() const { return colour_; }
    void setTextColor(const QColor& c);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    bool multiline() const { return multiline_; }
    // The lines as drawn (breaks and wrapping applied).
    QStringList drawnLines() const;
    // Where drawn line i starts (its left and top), from the label's top-left.
    QPointF lineOrigin(int i) const;
    void setBounds(int left, int top, int width, int height) override;
    void paint(QWidget* on);

protected:
    void applyFont() override;
    bool passive() const override { return true; }

private:
    // The font, lines and their places, kept until the text, font or size changes.
    struct Layout;
    const Layout& layout() const;
    void relayout();

    QString text_;
    QColor colour_;
    Align align_;
    bool multiline_;
    mutable std::shared_ptr<const Layout> layout_;
};

class EditField : public Control, public TextStyle {
public:
    EditField(Window* w, const ControlDef& d);
    QString text() const;
    // Program writes are never cut to the limit; TextChange runs nested inside.
    void setText(const QString& t);
    QColor textColor() const { return textColour_; }
    void setTextColor(const QColor& c);
    QColor backColor() const { return backColour_; }
    void setBackColor(const QColor& c);
    bool readOnly() const;
    void setReadOnly(bool r);
    bool hasBorder() const;
    int limitText() const { return limit_; }
    void setLimitText(int n) { limit_ = n; }
    Align alignment() const { return align_; }
    int selStart() const;
    void setSelStart(int n);
    int selLength() const;
    void setSelLength(int n);
    QString selText() const;
    void setSelText(const QString& t);
    void setFocus();
    bool hasFocus() const;

    // The key as a one-character text (Backspace 8, Tab 9, Return 13, Enter 3,
    // arrows 28-31, Delete 127, Escape 27, Home 1, End 4); true swallows it.
    std::function<bool(const QString& key)> KeyDown;
    std::function<void()> TextChange;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Used by the widget: decides a key typed by the pupil; true when it was handled.
    bool handleKey(QKeyEvent* e);

protected:
    void applyFont() override;

private:
    void applyColours();
    QColor textColour_, backColour_;
    int limit_;
    Align align_;
};

class RadioButton : public Control, public TextStyle {
public:
    RadioButton(Window* w, const ControlDef& d);
    bool value() const;
    // Choosing one clears the others of its group; runs no handler.
    void setValue(bool v);
    QString caption() const { return caption_; }
    std::function<void()> Action;
    void clicked(); // by the pupil

protected:
    void applyFont() override;

private:
    void clearSiblings();
    QString caption_;
};

class PopupMenu : public Control, public TextStyle {
public:
    PopupMenu(Window* w, const ControlDef& d);
    int listIndex() const;
    // Fires Change when the index changes, from code too.
    void setListIndex(int i);
    int listCount() const;
    QString list(int i) const;
    QString text() const;
    void addRow(const QString& item);
    void deleteAllRows();
    std::function<void()> Change;

protected:
    void applyFont() override;
};

class Canvas : public Control {
    class Surface;

public:
    Canvas(Window* w, const ControlDef& d);
    // Drawing made here stays until the next Refresh.
    class Drawing {
    public:
        explicit Drawing(Canvas* c);
        ~Drawing();
        Graphics& g();
    private:
        Canvas* c_;
        std::unique_ptr<QPainter> p_;
        std::unique_ptr<Surface> g_;
    };
    std::unique_ptr<Drawing> graphics() { return std::make_unique<Drawing>(this); }
    // Clears what was drawn outside the paint event and repaints.
    void Refresh();
    void setBackdrop(const QString& picture) { backdrop_ = picture; Refresh(); }
    // What a screen reader hears for the canvas; the equations drawn on it set it too.
    void setAccessibleText(const QString& t);
    QString accessibleText() const;
    // A canvas with a Paint handler is cleared before each paint: what was drawn
    // at once shows until the paint that follows, which draws it afresh.
    std::function<void(Graphics&)> Paint;
    void paint(QWidget* on);

protected:
    bool passive() const override { return true; }

private:
    QImage layer_;
    QString backdrop_;
};

class RectangleControl : public Control {
public:
    RectangleControl(Window* w, const ControlDef& d);
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& c);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    bool rounded() const { return rounded_; }
    void paint(QWidget* on);

protected:
    bool passive() const override { return true; }

private:
    QColor fill_, border_;
    int borderWidth_;
    bool rounded_;
    int ovalW_, ovalH_;
};

class LineControl : public Control {
public:
    LineControl(Window* w, const ControlDef& d);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    void setX1(int v) { setPoints(v, y1_, x2_, y2_); }
    void setY1(int v) { setPoints(x1_, v, x2_, y2_); }
    void setX2(int v) { setPoints(x1_, y1_, v, y2_); }
    void setY2(int v) { setPoints(x1_, y1_, x2_, v); }
    int penWidth() const { return pen_; }
    void setPenWidth(int w) { setPoints(x1_, y1_, x2_, y2_, w); }
    QColor lineColor() const { return colour_; }
    void setLineColor(const QColor& c);
    void paint(QWidget* on);

protected:
    bool passive() const override { return true; }

private:
    void setPoints(int x1, int y1, int x2, int y2, int pen);
    int x1_, y1_, x2_, y2_, pen_;
    QColor colour_;
};

class SeparatorControl : public Control {
public:
    SeparatorControl(Window* w, const ControlDef& d);
    void paint(QWidget* on);

protected:
    bool passive() const override { return true; }
};

class ImageWell : public Control {
public:
    ImageWell(Window* w, const ControlDef& d);
    QString pictureName() const { return picture_; }
    // Shows the named picture from the resources, or nothing when it cannot be
    // read; a screen reader hears the description (nothing for a placeholder).
    void setPicture(const QString& name, const QString& description = QString());
    bool hasPicture() const { return !image_.isNull(); }
    void paint(QWidget* on);

protected:
    bool passive() const override { return true; }

private:
    QString picture_;
    QImage image_;
};

class Timer : public Control {
public:
    Timer(Window* w, const ControlDef& d);
    ~Timer() override;
    int mode() const { return mode_; }
    void setMode(int m);
    int period() const { return period_; }
    void setPeriod(int ms);
    // Runs Action as a tick would (tests).
    void fire();
    std::function<void()> Action;

private:
    QTimer* timer_;
    int mode_, period_;
};

class TabPanel : public Control, public TextStyle {
public:
    TabPanel(Window* w, const ControlDef& d);
    int value() const;
    // Shows page v; fires Change.
    void setValue(int v);
    int pageCount() const;
    std::function<void()> Change;

protected:
    void applyFont() override;
};

} // namespace vx
