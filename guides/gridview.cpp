/*
 * Connects the grid checker's GridView interface to real controls found by name, so one checker
 * can serve every window laid out with the same control names. namedGridControls looks each
 * control up once into a GridControls record. ControlGridView then indexes that record's arrays by
 * Field, Derived or Live on every call and forwards each read or write to the control it finds.
 * fieldChanged and hoverLive hold the reactions to typing and hovering that such windows share.
 */
#include "guides/gridview.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace vx::grid {

GridControls namedGridControls(Window* w)
{
    auto st = [w](int n) { return w->ctl<StaticText>(QStringLiteral("StaticText%1").arg(n)); };
    auto ef = [w](int n) { return w->ctl<EditField>(QStringLiteral("EditField%1").arg(n)); };
    // The brace order fixes which control each array slot holds: EditField1 is fields[0],
    // StaticText30 is derived[0] and StaticText39 is live[0]. Reordering these lists remaps every
    // view call.
    return {w,
            {ef(1), ef(2), ef(3), ef(4)},
            {st(30), st(29), st(25), st(26), st(28), st(31)},
            {st(39), st(41), st(35), st(36), st(43)},
            st(13),
            st(20),
            w->ctl<PushButton>(QStringLiteral("PushButton2"))};
}

QString ControlGridView::fieldText(Field f) const { return c_.fields[f]->text(); }
void ControlGridView::setFieldText(Field f, const QString& t) { c_.fields[f]->setText(t); }
QColor ControlGridView::fieldColour(Field f) const { return c_.fields[f]->textColor(); }
void ControlGridView::setFieldColour(Field f, const QColor& c) { c_.fields[f]->setTextColor(c); }
void ControlGridView::setFieldReadOnly(Field f) { c_.fields[f]->setReadOnly(true); }

void ControlGridView::focusField(Field f, bool toEnd)
{
    EditField* e = c_.fields[f];
    // The caret moves past the last character only when toEnd is set, so further typing appends
    // instead of landing wherever the caret last was.
    if (toEnd) e->setSelStart(int(e->text().size()));
    e->setFocus();
}

void ControlGridView::clearFocus() { c_.window->clearFocus(); }
QString ControlGridView::derivedText(Derived d) const { return c_.derived[d]->text(); }
void ControlGridView::setDerivedText(Derived d, const QString& t) { c_.derived[d]->setText(t); }
// The raised "2" is reached as derived[Raised2], so its visibility goes through the same array as
// the label texts.
bool ControlGridView::raisedShown() const { return c_.derived[Raised2]->visible(); }
void ControlGridView::showRaised(bool s) { c_.derived[Raised2]->setVisible(s); }
void ControlGridView::setDerivedColour(Derived d, const QColor& c) { c_.derived[d]->setTextColor(c); }
void ControlGridView::setLiveColour(Live l, const QColor& c) { c_.live[l]->setTextColor(c); }
void ControlGridView::setFeedbackColour(const QColor& c) { c_.feedback->setTextColor(c); }
void ControlGridView::setFeedbackText(const QString& t) { c_.feedback->setText(t); }
void ControlGridView::setHelpText(const QString& t) { c_.help->setText(t); }
void ControlGridView::setContinueDefault(bool d) { c_.continueButton->setDefault(d); }

void ControlGridView::fieldChanged(Field f)
{
    // labelsFedBy decides which derived labels depend on this field. Blanking them keeps old
    // derived text from standing beside an entry that has since changed.
    for (Derived d : labelsFedBy(f)) setDerivedText(d, QString());
    if (f == X1 || f == X2) showRaised(false);
    setContinueDefault(true);
}

void hoverLive(StaticText* label, StaticText* help, const QColor& orange, bool entering,
               const std::function<QString()>& helpText)
{
    // A label in any other colour is inert: neither entering nor leaving touches the help line.
    // helpText is only called when entering an orange label.
    if (label->textColor() != orange) return;
    help->setText(entering ? helpText() : kRestText);
}

} // namespace vx::grid
