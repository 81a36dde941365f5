/*
 * Builds the Qt widget behind each control kind and routes Qt's signals and events to the
 * control's handler functions. A constructor takes the style from the definition where its kind
 * has one, creates its widget on the window's content area and hands it to setWidget. Every
 * callback first checks live(), so no handler runs once the window is closed. Drawing-only
 * controls share PaintedWidget, which calls back into the control's paint and passes mouse presses
 * only to a MouseDown handler. Fields turn keys into one-character codes for KeyDown before the
 * line edit sees them. Radio buttons keep their groups by hand, one group per parent control.
 * Static text caches its shaped lines until its text, font, alignment or size changes.
 */
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/window.h"
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStaticText>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vx {
namespace {

// True while the control's window still takes events (not being torn down).
bool live(const Control* c) { return c && c->window() && !c->window()->isClosed(); }

// A widget for controls that only draw: texts, shapes, pictures, canvases. It
// answers the mouse only when its control has a handler for it.
class PaintedWidget : public QLabel {
public:
    PaintedWidget(Control* c, QWidget* parent, std::function<void(QWidget*)> painter)
        : QLabel(parent), c_(c), painter_(std::move(painter))
    {
        setTextFormat(Qt::PlainText);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // QLabel's own drawing is replaced entirely by the control's painter, so any label text set on
    // the widget is never drawn by Qt.
    void paintEvent(QPaintEvent*) override { painter_(this); }
    void mousePressEvent(QMouseEvent* e) override
    {
        // held_ records whether MouseDown claimed this press, so the release reaches MouseUp only
        // for presses the handler kept.
        held_ = false;
        if (live(c_) && c_->MouseDown) {
            held_ = c_->MouseDown(int(e->position().x()), int(e->position().y()));
            if (held_) { e->accept(); return; }
        }
        // An unclaimed press is ignored, so Qt passes it on to the parent widget.
        e->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // An accepted press grabs the mouse, so this release arrives here wherever the pointer is
        // when it happens.
        if (held_ && live(c_) && c_->MouseUp) c_->MouseUp(int(e->position().x()), int(e->position().y()));
        held_ = false;
    }

private:
    Control* c_;
    std::function<void(QWidget*)> painter_;
    bool held_ = false;
};

// Falls back to opaque black when the definition gives no valid colour, for example a line defined
// without a text colour.
QColor orBlack(const QColor& c) { return c.isValid() ? c : QColor(0, 0, 0); }

} // namespace

// ---- push button ----

PushButton::PushButton(Window* w, const ControlDef& d)
    : Control(w, d), caption_(d.text), default_(d.default_), cancel_(d.cancel_)
{
    initStyle(d);
    auto* b = new QPushButton(d.text, w->content());
    // The button never takes focus, so clicking it leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    // Auto-default is off, so the button never becomes the default on its own; only default_
    // decides that.
    b->setAutoDefault(false);
    b->setDefault(default_);
    // Clicks go through Push, so a click and a program's Push run the same Action.
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (live(this)) Push();
    });
    setWidget(b);
    // applyFont works on widget_, so it must run after setWidget.
    applyFont();
}

void PushButton::setCaption(const QString& c)
{
    caption_ = c;
    // widget_ is always the QPushButton made in the constructor, which is why the static cast
    // holds.
    static_cast<QPushButton*>(widget_)->setText(c);
}

void PushButton::setDefault(bool d)
{
    default_ = d;
    static_cast<QPushButton*>(widget_)->setDefault(d);
}

void PushButton::Push()
{
    if (Action) Action();
}

void PushButton::applyFont()
{
    widget_->setFont(makeFont(font_, size_, bold_, italic_, underline_));
}

// ---- static text ----

StaticText::StaticText(Window* w, const ControlDef& d)
    : Control(w, d), text_(d.text), colour_(d.textColor_), align_(d.align_), multiline_(d.multiline_)
{
    initStyle(d);
    // The painter lambda draws through paint and the cached layout, not through QLabel.
    auto* label = new PaintedWidget(this, w->content(), [this](QWidget* on) { paint(on); });
    label->setText(text_);
    setWidget(label);
}

void StaticText::setText(const QString& t)
{
    // Unchanged text returns early, so the cached layout is not thrown away for nothing.
    if (t == text_) return;
    text_ = t;
    static_cast<QLabel*>(widget_)->setText(t);
    relayout();
}

void StaticText::setTextColor(const QColor& c)
{
    if (c == colour_) return;
    colour_ = c;
    // Colour has no effect on the layout, so a repaint is enough.
    widget_->update();
}

void StaticText::setAlignment(Align a)
{
    if (a == align_) return;
    align_ = a;
    relayout();
}

// A font change alters measured widths and line breaks, so the whole layout is dropped.
void StaticText::applyFont() { relayout(); }

void StaticText::setBounds(int l, int t, int w, int h)
{
    // A move alone keeps the layout. A new width changes the wrapping and the aligned offsets, so
    // only a resize rebuilds it.
    const bool resized = w != width_ || h != height_;
    Control::setBounds(l, t, w, h);
    if (resized) relayout();
}

void StaticText::relayout()
{
    // The layout is rebuilt lazily by layout(), on the next paint or query.
    layout_.reset();
    widget_->update();
}

// topLeft and shaped hold one entry per drawn line, in line order. underlines holds bars only for
// non-empty lines, and only while underlining is on, so it can be shorter.
struct StaticText::Layout {
    QFont font;
    QStringList lines;
    std::vector<QPointF> topLeft;
    std::vector<QStaticText> shaped;
    std::vector<QRectF> underlines;
};

const StaticText::Layout& StaticText::layout() const
{
    // layout_ is mutable, so this const method can fill the cache. A returned reference must not
    // be kept across a relayout, which frees it.
    if (layout_) return *layout_;
    // The font, the wrapping and the widths all come from RecordingGraphics with this control's
    // style.
    RecordingGraphics measure;
    measure.TextFont = font_;
    measure.TextSize = size_;
    measure.Bold = bold_;
    measure.Italic = italic_;
    measure.Underline = underline_;
    auto l = std::make_shared<Layout>();
    l->font = measure.font();
    // The painter would draw the font's underline without its own offset, so
    // that a label away from the window's left edge loses it under its clip:
    // the bar is drawn here instead, under the whole line with its blanks.
    l->font.setUnderline(false);
    const QFontMetricsF metrics(l->font);
    // The bar's thickness and its gap below the baseline come from the font but are at least one
    // pixel: a line width of 0.4 rounds to 0 and becomes 1.
    const double barWidth = std::max(1.0, std::round(metrics.lineWidth()));
    const double barBelow = std::max(1.0, std::round(metrics.underlinePos()));
    l->lines = measure.wrapLines(text_, multiline_ ? width_ : 0);
    for (int i = 0; i < l->lines.size(); ++i) {
        const QString& line = l->lines[i];
        // Every blank keeps its room, at a line's end too: labels leave blanks
        // for the digits laid over them. (Wrapping has already dropped the
        // blanks where a line breaks.)
        const double width = measure.StringWidth(line);
        double x = 0;
        if (align_ != Align::Left) {
            const double free = width_ - width;
            x = align_ == Align::Center ? free / 2 : free;
        }
        // Lines follow one another at a pitch of the font size.
        const double top = i * size_;
        l->topLeft.emplace_back(x, top);
        if (underline_ && width > 0) {
            // The baseline and both ends of the bar are rounded to whole pixels. For x 20.5 and
            // width 59.3 the bar starts at 21 and ends at 80, so it is 59 wide.
            const double baseline = std::round(top + metrics.ascent());
            l->underlines.emplace_back(std::round(x), baseline + barBelow, std::round(x + width) - std::round(x), barWidth);
        }
        QStaticText shaped(line);
        shaped.setTextFormat(Qt::PlainText);
        // The line is shaped once with the layout's font, and each paint reuses that shaping.
        shaped.prepare(QTransform(), l->font);
        l->shaped.push_back(shaped);
    }
    layout_ = std::move(l);
    return *layout_;
}

QStringList StaticText::drawnLines() const { return layout().lines; }

// at() throws std::out_of_range when i is not the number of a drawn line.
QPointF StaticText::lineOrigin(int i) const { return layout().topLeft.at(size_t(i)); }

void StaticText::paint(QWidget* on)
{
    const Layout& l = layout();
    QPainter p(on);
    p.setFont(l.font);
    p.setPen(colour_);
    for (size_t i = 0; i < l.shaped.size(); ++i) p.drawStaticText(l.topLeft[i], l.shaped[i]);
    // Bars are drawn after the text, in the same colour.
    for (const QRectF& bar : l.underlines) p.fillRect(bar, colour_);
}

// ---- text field ----

namespace {
class FieldWidget : public QLineEdit {
public:
    FieldWidget(EditField* f, QWidget* parent) : QLineEdit(parent), f_(f)
    {
        // With no context menu, no drag and drop and no input method, text arrives only through
        // key events, which handleKey vets.
        setContextMenuPolicy(Qt::NoContextMenu);
        setDragEnabled(false);
        setAcceptDrops(false);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            // Shortcuts with Control belong to the menus, never to the field.
            auto* k = static_cast<QKeyEvent*>(e);
            // Ignoring the override and returning true keeps QLineEdit's own binding for the chord
            // from running.
            if (k->modifiers() & Qt::ControlModifier) { e->ignore(); return true; }
        }
        // Every key press is offered to handleKey first: true swallows it, and false lets
        // QLineEdit edit as usual.
        if (e->type() == QEvent::KeyPress && live(f_)) {
            if (f_->handleKey(static_cast<QKeyEvent*>(e))) { e->accept(); return true; }
        }
        return QLineEdit::event(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Focus changes caused only by the window activating or by a popup are not reported, so
        // GotFocus and LostFocus follow moves within the window.
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason && live(f_) && f_->GotFocus)
            f_->GotFocus();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason && live(f_) && f_->LostFocus)
            f_->LostFocus();
    }
    // Styles may paint a read-only field in their own read-only look (some
    // desktop styles use a sunken or window colour), which hides the back
    // colour the program set; the field is drawn as an editable one instead.
    // Read-only still stops typing and the caret.
    void initStyleOption(QStyleOptionFrame* option) const override
    {
        QLineEdit::initStyleOption(option);
        option->state &= ~QStyle::State_ReadOnly;
    }
    // A field without a border still shows where the focus is.
    void paintEvent(QPaintEvent* e) override
    {
        QLineEdit::paintEvent(e);
        if (hasFrame() || !hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // No pasting with the middle button.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton) return;
        QLineEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton) return;
        QLineEdit::mouseReleaseEvent(e);
    }

private:
    EditField* f_;
};

// The key as the field's KeyDown sees it; empty for keys it is not told of.
QString keyText(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: return QString(QChar(13));
    // Return gives 13 and keypad Enter gives 3; handleKey treats both as pressing the default
    // button.
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    default: break;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        // A Control chord that no menu took: a letter gives its control character
        // (Control-Y is 25), except those that would pass for the keys above; any
        // other key gives its own character (Control-1 is "1", with the backslash key "\\").
        const int k = e->key();
        if (k >= Qt::Key_A && k <= Qt::Key_Z) {
            // Key_A to Key_Z are consecutive, so Control-A gives 1 and Control-Z gives 26.
            const ushort code = ushort(k - Qt::Key_A + 1);
            const bool namedKey = code == 1 || code == 3 || code == 4 || code == 8 || code == 9 || code == 13;
            return namedKey ? QString() : QString(QChar(code));
        }
        // Printable ASCII key codes equal their characters.
        if (k > 32 && k < 127) return QString(QChar(ushort(k)));
        return QString();
    }
    const QString t = e->text();
    // Only the first typed character is kept: text "ab" gives "a". Control characters and DEL give
    // empty text.
    if (t.isEmpty() || t[0].unicode() < 32 || t[0].unicode() == 127) return QString();
    return t.left(1);
}
} // namespace

EditField::EditField(Window* w, const ControlDef& d)
    : Control(w, d), textColour_(d.textColor_), backColour_(d.backColor_.isValid() ? d.backColor_ : QColor(255, 255, 255)),
      limit_(d.limit_), align_(d.align_)
{
    initStyle(d);
    auto* le = new FieldWidget(this, w->content());
    le->setText(d.text);
    le->setReadOnly(d.readOnly_);
    le->setFrame(d.fieldBorder_);
    le->setAlignment(align_ == Align::Right ? Qt::AlignRight : align_ == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft);
    // textChanged fires for program writes through setText as well, which is why TextChange runs
    // nested inside them.
    QObject::connect(le, &QLineEdit::textChanged, le, [this] {
        if (live(this) && TextChange) TextChange();
    });
    setWidget(le);
    applyFont();
    // The colours change the widget's palette, so they too must come after setWidget.
    applyColours();
}

static QLineEdit* lineEdit(QWidget* w) { return static_cast<QLineEdit*>(w); }

QString EditField::text() const { return lineEdit(widget_)->text(); }

void EditField::setText(const QString& t) { lineEdit(widget_)->setText(t); }

void EditField::setTextColor(const QColor& c)
{
    textColour_ = c;
    applyColours();
}

void EditField::setBackColor(const QColor& c)
{
    backColour_ = c;
    applyColours();
}

void EditField::applyColours()
{
    QPalette pal = widget_->palette();
    // All three colour groups are set, so the field looks the same while the window is inactive or
    // the field is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, textColour_);
        pal.setColor(group, QPalette::Base, backColour_);
    }
    widget_->setPalette(pal);
}

void EditField::applyFont()
{
    widget_->setFont(makeFont(font_, size_, bold_, italic_, underline_));
}

bool EditField::readOnly() const { return lineEdit(widget_)->isReadOnly(); }
void EditField::setReadOnly(bool r) { lineEdit(widget_)->setReadOnly(r); }
bool EditField::hasBorder() const { return lineEdit(widget_)->hasFrame(); }

int EditField::selStart() const
{
    const QLineEdit* le = lineEdit(widget_);
    // With no selection the caret counts as the start, so reading the start after setSelStart
    // returns the caret position.
    return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
}

void EditField::setSelStart(int n)
{
    QLineEdit* le = lineEdit(widget_);
    le->deselect();
    // Setting the start clears any selection and clamps it to the text: n 50 in a 10-character
    // text puts the caret at 10.
    le->setCursorPosition(qBound(0, n, int(le->text().size())));
}

int EditField::selLength() const { return int(lineEdit(widget_)->selectedText().size()); }

void EditField::setSelLength(int n)
{
    QLineEdit* le = lineEdit(widget_);
    const int start = selStart();
    // The length runs from the current start and is clamped to what remains: start 7 in 10
    // characters with n 5 selects 3.
    le->setSelection(start, qBound(0, n, int(le->text().size()) - start));
}

QString EditField::selText() const { return lineEdit(widget_)->selectedText(); }

void EditField::setSelText(const QString& t)
{
    QLineEdit* le = lineEdit(widget_);
    const bool ro = le->isReadOnly();
    le->setReadOnly(false); // insert() refuses read-only fields; a program write is allowed
    le->insert(t);
    // The field's read-only state is put back after the insert.
    le->setReadOnly(ro);
}

void EditField::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }

// The window's record of the focus widget and Qt's own focus must both agree.
bool EditField::hasFocus() const { return window_->focusWidget() == widget_ && widget_->hasFocus(); }

bool EditField::handleKey(QKeyEvent* e)
{
    // There is no Edit menu: nothing is pasted, cut or undone (the filter still hears the keys).
    const bool editing = e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)
                         || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo);
    const QString key = keyText(e);
    if (key.isEmpty()) {
        // Keys the handlers are not told of: only plain movement and copying pass.
        return editing || ((e->modifiers() & Qt::ControlModifier) && !e->matches(QKeySequence::Copy));
    }
    // KeyDown sees the key first. A true result ends the handling, even for Return or Escape.
    if (KeyDown && KeyDown(key)) return true;
    // A handler may have closed the window. In that case, and for the editing shortcuts, the key
    // is swallowed.
    if (!live(this) || editing) return true;
    const ushort code = key[0].unicode();
    switch (code) {
    case 13:
    case 3:
        // Return and Enter press the window's default button and never reach the line edit.
        window_->pressDefault();
        return true;
    case 27:
        window_->pressCancel();
        return true;
    case 9:
        return false; // the widget moves the focus on
    default: break;
    }
    // Any Control chord left over, such as Control-Y as 25, is swallowed once KeyDown has seen it.
    if (e->modifiers() & Qt::ControlModifier) return true;
    if (code >= 32 && code != 127 && limit_ > 0) {
        const int after = int(text().size()) - selLength() + int(e->text().size());
        // A typed character is refused if it would take the text past the limit, counting the
        // selection it replaces. With limit 5, a 5-character text and 2 selected, typing one
        // character gives 4, so it passes. A limit of 0 or less checks nothing.
        if (after > limit_) return true;
    }
    // Everything else goes to QLineEdit's own editing.
    return false;
}

// ---- radio button ----

namespace {
class RadioWidget : public QRadioButton {
public:
    RadioWidget(RadioButton* r, const QString& caption, QWidget* parent) : QRadioButton(caption, parent), r_(r)
    {
        // Qt's automatic exclusive grouping is off; clearSiblings keeps the groups by parent
        // control instead.
        setAutoExclusive(false);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // A click anywhere in the control's box counts, not only on the drawn circle.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click always chooses; it never clears a chosen button.
    void nextCheckState() override
    {
        setChecked(true);
        // clicked runs after the check is set, so Action already sees this button chosen.
        if (live(r_)) r_->clicked();
    }

private:
    RadioButton* r_;
};

// Qt announces a radio button whose group is kept by hand as a check box; this
// announces it as what it is.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = button()->isChecked();
        return st;
    }
    QString text(QAccessible::Text t) const override
    {
        // Without an accessible name, the caption is read with its mnemonic ampersands removed, so
        // "&Yes" is read as "Yes".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // The press action goes through click, so it chooses the button just as a mouse click
        // would.
        if (action == pressAction()) button()->click();
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* radioAccessible(const QString& className, QObject* o)
{
    if (className != QLatin1String("QRadioButton")) return nullptr;
    auto* radio = dynamic_cast<RadioWidget*>(o);
    // Only this file's RadioWidget gets the custom interface; other radio buttons keep Qt's
    // default one.
    return radio ? new RadioAccessible(radio) : nullptr;
}
} // namespace

RadioButton::RadioButton(Window* w, const ControlDef& d) : Control(w, d), caption_(d.text)
{
    // The static initialiser installs the factory once, when the first radio button is built.
    static const bool announced = (QAccessible::installFactory(radioAccessible), true);
    Q_UNUSED(announced);
    initStyle(d);
    auto* rb = new RadioWidget(this, d.text, w->content());
    // The initial check is set directly, so building a button clears no siblings and runs no
    // Action.
    rb->setChecked(d.value_);
    if (!d.a11y_.isEmpty()) rb->setAccessibleName(d.a11y_);
    setWidget(rb);
    applyFont();
}

bool RadioButton::value() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

void RadioButton::setValue(bool v)
{
    static_cast<QRadioButton*>(widget_)->setChecked(v);
    // Unchecking leaves the others as they are; only checking a button clears them.
    if (v) clearSiblings();
}

void RadioButton::clearSiblings()
{
    // One group per parent control (the window itself for top-level buttons).
    for (const auto& c : window_->controls()) {
        auto* other = dynamic_cast<RadioButton*>(c.get());
        // Membership is a shared parentControl, so all top-level buttons, whose parent is null,
        // form one group across the window.
        if (other && other != this && other->parentControl() == parentControl())
            static_cast<QRadioButton*>(other->widget())->setChecked(false);
    }
}

void RadioButton::clicked()
{
    clearSiblings();
    if (Action) Action();
}

void RadioButton::applyFont()
{
    widget_->setFont(makeFont(font_, size_, bold_, italic_, underline_));
}

// ---- popup menu ----

PopupMenu::PopupMenu(Window* w, const ControlDef& d) : Control(w, d)
{
    initStyle(d);
    auto* cb = new QComboBox(w->content());
    cb->setFocusPolicy(Qt::NoFocus);
    cb->addItems(d.items_);
    // The initial index is set before the signal is connected, so building the control fires no
    // Change.
    cb->setCurrentIndex(d.listIndex_);
    QObject::connect(cb, &QComboBox::currentIndexChanged, cb, [this] {
        if (live(this) && Change) Change();
    });
    setWidget(cb);
    applyFont();
}

static QComboBox* combo(QWidget* w) { return static_cast<QComboBox*>(w); }
int PopupMenu::listIndex() const { return combo(widget_)->currentIndex(); }
void PopupMenu::setListIndex(int i) { combo(widget_)->setCurrentIndex(i); }
int PopupMenu::listCount() const { return combo(widget_)->count(); }
QString PopupMenu::list(int i) const { return combo(widget_)->itemText(i); }
QString PopupMenu::text() const { return combo(widget_)->currentText(); }
void PopupMenu::addRow(const QString& item) { combo(widget_)->addItem(item); }
void PopupMenu::deleteAllRows() { combo(widget_)->clear(); }
void PopupMenu::applyFont() { widget_->setFont(makeFont(font_, size_, bold_, italic_, underline_)); }

// ---- canvas ----

// A canvas's drawing surface: keeps what its drawings say for screen readers.
class Canvas::Surface : public PainterGraphics {
public:
    using PainterGraphics::PainterGraphics;
    // Each Describe call adds one piece, and the pieces are joined with spaces when the drawing
    // ends.
    void Describe(const QString& text) override { said << text; }
    QStringList said;
};

Canvas::Canvas(Window* w, const ControlDef& d) : Control(w, d), backdrop_(d.picture_)
{
    // The layer is at least 1×1, so a zero-sized definition still gives a valid image. Its size is
    // fixed here and does not follow later bounds changes.
    layer_ = QImage(qMax(1, d.width), qMax(1, d.height), QImage::Format_ARGB32_Premultiplied);
    layer_.fill(Qt::transparent);
    auto* pw = new PaintedWidget(this, w->content(), [this](QWidget* on) { paint(on); });
    setWidget(pw);
}

Canvas::Drawing::Drawing(Canvas* c)
    : c_(c), p_(std::make_unique<QPainter>(&c->layer_)), g_(std::make_unique<Surface>(p_.get()))
{
    // The painter targets the layer rather than the widget, so drawing can happen outside a paint
    // event.
    p_->setRenderHint(QPainter::TextAntialiasing);
}

Canvas::Drawing::~Drawing()
{
    // Only a drawing that described something replaces the accessible text.
    if (!g_->said.isEmpty()) c_->setAccessibleText(g_->said.join(QLatin1Char(' ')));
    g_.reset();
    // The surface goes first because it was built on this painter. The painter then ends before
    // the widget repaints from the layer.
    p_->end();
    c_->widget()->update();
}

Graphics& Canvas::Drawing::g() { return *g_; }

void Canvas::Refresh()
{
    // Refresh clears only the layer; the backdrop is drawn again on every paint.
    layer_.fill(Qt::transparent);
    widget_->update();
}

void Canvas::setAccessibleText(const QString& t)
{
    if (widget_->accessibleName() != t) widget_->setAccessibleName(t);
}

QString Canvas::accessibleText() const { return widget_->accessibleName(); }

void Canvas::paint(QWidget* on)
{
    QPainter p(on);
    // The backdrop goes under everything else drawn on the canvas.
    if (!backdrop_.isEmpty())
        if (const QImage* img = Picture(backdrop_)) p.drawImage(0, 0, *img);
    if (Paint && live(this)) {
        // The handler draws the whole picture; what was drawn at once goes, or it would show twice.
        layer_.fill(Qt::transparent);
        Surface g(&p);
        Paint(g);
        // Each paint replaces the accessible text with its own descriptions, which is empty if
        // nothing was described.
        setAccessibleText(g.said.join(QLatin1Char(' ')));
        return;
    }
    // Without a Paint handler, the retained layer is drawn over the backdrop.
    p.drawImage(0, 0, layer_);
}

// ---- rectangles ----

RectangleControl::RectangleControl(Window* w, const ControlDef& d)
    : Control(w, d), fill_(d.fillColor_), border_(d.borderColor_), borderWidth_(d.borderWidth_),
      rounded_(d.kind == Kind::RoundRectangle), ovalW_(d.ovalWidth_), ovalH_(d.ovalHeight_)
{
    setWidget(new PaintedWidget(this, w->content(), [this](QWidget* on) { paint(on); }));
}

void RectangleControl::setFillColor(const QColor& c) { fill_ = c; widget_->update(); }
void RectangleControl::setBorderColor(const QColor& c) { border_ = c; widget_->update(); }
void RectangleControl::setBorderWidth(int w) { borderWidth_ = w; widget_->update(); }

void RectangleControl::paint(QWidget* on)
{
    QPainter p(on);
    const double half = borderWidth_ / 2.0;
    // The stroke is centred on r, inset by half its width, so it stays inside the widget: width 40
    // with border 4 gives r from 2 to 38.
    const QRectF r(half, half, width_ - borderWidth_, height_ - borderWidth_);
    if (rounded_) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The oval width and height are full corner sizes, so each radius is half of one.
        path.addRoundedRect(r, ovalW_ / 2.0, ovalH_ / 2.0);
        if (fill_.isValid()) p.fillPath(path, fill_);
        if (borderWidth_ > 0) p.strokePath(path, QPen(border_, borderWidth_));
        return;
    }
    // The fill covers the whole box, and the border is drawn over it.
    if (fill_.isValid()) p.fillRect(QRectF(0, 0, width_, height_), fill_);
    if (borderWidth_ > 0) {
        // Square caps and mitre joins keep the corners sharp.
        p.setPen(QPen(border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

// ---- line ----

LineControl::LineControl(Window* w, const ControlDef& d)
    : Control(w, d), x1_(d.left), y1_(d.top), x2_(d.x2_), y2_(d.y2_), pen_(d.penWidth_), colour_(orBlack(d.textColor_))
{
    setWidget(new PaintedWidget(this, w->content(), [this](QWidget* on) { paint(on); }));
    // The constructor reruns setPoints so the widget gets sized to the segment.
    setPoints(x1_, y1_, x2_, y2_, pen_);
}

void LineControl::setPoints(int x1, int y1, int x2, int y2) { setPoints(x1, y1, x2, y2, pen_); }

void LineControl::setPoints(int x1, int y1, int x2, int y2, int pen)
{
    x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2; pen_ = pen;
    // The widget covers the segment with room for the pen.
    const int l = qMin(x1, x2), t = qMin(y1, y2);
    left_ = l; top_ = t;
    width_ = qAbs(x2 - x1) + pen;
    // From (10,50) to (40,20) with pen 2, the box is left 10, top 20, width 32 and height 32.
    height_ = qAbs(y2 - y1) + pen;
    widget_->setGeometry(left_, top_, width_, height_);
    widget_->update();
}

void LineControl::setLineColor(const QColor& c) { colour_ = c; widget_->update(); }

void LineControl::paint(QWidget* on)
{
    QPainter p(on);
    // A horizontal or vertical line fills its whole box, which setPoints sized to the length plus
    // pen by the pen: (10,5) to (40,5) with pen 2 fills 32 by 2.
    if (x1_ == x2_ || y1_ == y2_) {
        // Straight lines fill whole pixels, so thin rules stay crisp.
        p.fillRect(QRect(0, 0, width_, height_), colour_);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour_, pen_));
    const double h = pen_ / 2.0;
    // The endpoints move into widget coordinates and in by half the pen, so the stroke fits inside
    // the box.
    p.drawLine(QPointF(x1_ - left_ + h, y1_ - top_ + h), QPointF(x2_ - left_ + h, y2_ - top_ + h));
}

// ---- separator ----

SeparatorControl::SeparatorControl(Window* w, const ControlDef& d) : Control(w, d)
{
    setWidget(new PaintedWidget(this, w->content(), [this](QWidget* on) { paint(on); }));
}

void SeparatorControl::paint(QWidget* on)
{
    QPainter p(on);
    // Wider than tall gives a horizontal groove, grey at mid-height with white just below it;
    // otherwise a vertical pair sits at mid-width.
    if (width_ >= height_) {
        const int y = height_ / 2;
        p.fillRect(0, y, width_, 1, QColor(128, 128, 128));
        p.fillRect(0, y + 1, width_, 1, QColor(255, 255, 255));
    } else {
        const int x = width_ / 2;
        p.fillRect(x, 0, 1, height_, QColor(128, 128, 128));
        p.fillRect(x + 1, 0, 1, height_, QColor(255, 255, 255));
    }
}

// ---- image well ----

ImageWell::ImageWell(Window* w, const ControlDef& d) : Control(w, d)
{
    setWidget(new PaintedWidget(this, w->content(), [this](QWidget* on) { paint(on); }));
    setPicture(d.picture_);
}

void ImageWell::setPicture(const QString& name, const QString& description)
{
    // The early return needs the name, the description and a loaded image to match, so a name that
    // failed to load is tried again on each call.
    if (name == picture_ && description == widget_->accessibleName() && !image_.isNull()) return;
    picture_ = name;
    // An empty name is never looked up and leaves the well empty.
    const QImage* img = name.isEmpty() ? nullptr : Picture(name);
    image_ = img ? *img : QImage();
    widget_->setAccessibleName(description);
    widget_->update();
}

void ImageWell::paint(QWidget* on)
{
    if (image_.isNull()) return;
    QPainter p(on);
    // The image is centred: a 60-wide image in a 100-wide well starts at x 20. A larger image gets
    // a negative offset and is clipped.
    p.drawImage(QPointF((width_ - image_.width()) / 2.0, (height_ - image_.height()) / 2.0), image_);
}

// ---- timer ----

Timer::Timer(Window* w, const ControlDef& d) : Control(w, d), timer_(new QTimer(w)), mode_(d.timerMode_), period_(d.period_)
{
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        // Mode 1 fires once and falls back to 0 before Action runs, so the handler sees the timer
        // as off.
        if (mode_ == 1) mode_ = 0;
        if (live(this)) fire();
    });
    setMode(mode_);
}

Timer::~Timer() = default;

void Timer::setMode(int m)
{
    mode_ = m;
    // Any change stops the timer first. Mode 0 leaves it stopped, 1 runs once, and any other value
    // repeats every period_ milliseconds.
    timer_->stop();
    if (m == 0) return;
    timer_->setSingleShot(m == 1);
    timer_->start(period_);
}

void Timer::setPeriod(int ms)
{
    period_ = ms;
    // A new period restarts the timer in its current mode, so the count begins again.
    setMode(mode_);
}

void Timer::fire()
{
    if (Action) Action();
}

// ---- tab panel ----

namespace {
class TabWidget : public QWidget {
public:
    TabWidget(QWidget* parent, const QStringList& tabs) : QWidget(parent), bar(new QTabBar(this))
    {
        for (const QString& t : tabs) bar->addTab(t);
        bar->setFocusPolicy(Qt::NoFocus);
        // The bar draws no base line, because paintEvent draws the panel's frame itself.
        bar->setDrawBase(false);
    }
    QTabBar* bar;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The bar spans the full width at its preferred height.
        bar->setGeometry(0, 0, width(), bar->sizeHint().height());
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The frame's top edge starts one pixel above the bar's bottom, so it meets the tabs.
        const int top = bar->sizeHint().height() - 1;
        p.setPen(QColor(150, 150, 150));
        p.setBrush(palette().window());
        p.drawRect(QRect(0, top, width() - 1, height() - top - 1));
    }
};
} // namespace

TabPanel::TabPanel(Window* w, const ControlDef& d) : Control(w, d)
{
    initStyle(d);
    auto* tw = new TabWidget(w->content(), d.items_);
    QObject::connect(tw->bar, &QTabBar::currentChanged, tw, [this] {
        if (!live(this)) return;
        // The window hears of the change before Change runs, so controls on the pages can be
        // reshown first.
        window_->controlVisibilityChanged(this);
        if (Change) Change();
    });
    setWidget(tw);
    applyFont();
}

int TabPanel::value() const { return static_cast<TabWidget*>(widget_)->bar->currentIndex(); }
// A different index makes the bar emit currentChanged, so the window update and Change follow just
// as for a click.
void TabPanel::setValue(int v) { static_cast<TabWidget*>(widget_)->bar->setCurrentIndex(v); }
int TabPanel::pageCount() const { return static_cast<TabWidget*>(widget_)->bar->count(); }
void TabPanel::applyFont() { static_cast<TabWidget*>(widget_)->bar->setFont(makeFont(font_, size_, bold_, italic_, underline_)); }

} // namespace vx
