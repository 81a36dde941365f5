/*
 * Builds the rows of a layout table. Each builder has make set the kind, name, bounds and text,
 * then sets the few fields its kind needs. Callers chain ControlDef's setters on the returned row
 * to adjust it further.
 */
#include "platform/layout.h"

namespace vx {
namespace {
// Fields not set here keep ControlDef's defaults, such as System 12, visible and enabled.
ControlDef make(Kind kind, const QString& name, int l, int t, int w, int h, const QString& text = {})
{
    ControlDef d;
    d.kind = kind;
    d.name = name;
    d.left = l; d.top = t; d.width = w; d.height = h;
    d.text = text;
    return d;
}
}

ControlDef button(const QString& n, int l, int t, int w, int h, const QString& c) { return make(Kind::PushButton, n, l, t, w, h, c); }
ControlDef text(const QString& n, int l, int t, int w, int h, const QString& s) { return make(Kind::StaticText, n, l, t, w, h, s); }
ControlDef field(const QString& n, int l, int t, int w, int h, const QString& s) { return make(Kind::EditField, n, l, t, w, h, s); }
ControlDef radio(const QString& n, int l, int t, int w, int h, const QString& c) { return make(Kind::RadioButton, n, l, t, w, h, c); }
ControlDef popup(const QString& n, int l, int t, int w, int h, const QStringList& items)
{
    ControlDef d = make(Kind::PopupMenu, n, l, t, w, h);
    d.items_ = items;
    // A popup starts with no item chosen, while a tab panel starts on its first tab.
    d.listIndex_ = -1;
    return d;
}
ControlDef canvas(const QString& n, int l, int t, int w, int h) { return make(Kind::Canvas, n, l, t, w, h); }
ControlDef rectangle(const QString& n, int l, int t, int w, int h) { return make(Kind::Rectangle, n, l, t, w, h); }
ControlDef roundRectangle(const QString& n, int l, int t, int w, int h) { return make(Kind::RoundRectangle, n, l, t, w, h); }
ControlDef line(const QString& n, int x1, int y1, int x2, int y2)
{
    // The first end point goes in left and top with a zero size; the second is kept separately in
    // x2_ and y2_.
    ControlDef d = make(Kind::Line, n, x1, y1, 0, 0);
    d.x2_ = x2; d.y2_ = y2;
    return d;
}
ControlDef separator(const QString& n, int l, int t, int w, int h) { return make(Kind::Separator, n, l, t, w, h); }
ControlDef imageWell(const QString& n, int l, int t, int w, int h, const QString& p)
{
    ControlDef d = make(Kind::ImageWell, n, l, t, w, h);
    d.picture_ = p;
    return d;
}
ControlDef timer(const QString& n, int mode, int period)
{
    // A timer has no bounds, and only its mode and period matter.
    ControlDef d = make(Kind::Timer, n, 0, 0, 0, 0);
    d.timerMode_ = mode; d.period_ = period;
    return d;
}
ControlDef tabPanel(const QString& n, int l, int t, int w, int h, const QStringList& tabs)
{
    ControlDef d = make(Kind::TabPanel, n, l, t, w, h);
    d.items_ = tabs;
    d.listIndex_ = 0;
    return d;
}
ControlDef raised(const QString& n, int l, int t, const QString& digits, int w, int h)
{
    // The font and multiline settings are applied to the row before it is returned, so setters the
    // caller chains afterwards override them.
    return make(Kind::StaticText, n, l, t, w, h, digits).withFont(QStringLiteral("Helvetica"), 10).multiline();
}

} // namespace vx
