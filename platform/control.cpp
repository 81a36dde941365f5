/*
 * Implements the base control shared by every kind. The constructor copies the definition's
 * geometry and flags and finds the parent control by name through the window; setWidget then
 * pushes those values onto the Qt widget once one exists. Setters keep the stored fields and the
 * widget in step, and skip the widget while there is none. Whether a control shows is worked out
 * each time from its own flag, every ancestor's flag and, inside a tab panel, the chosen page.
 */
#include "platform/controls.h"
#include "platform/window.h"
#include <QWidget>
#include <stdexcept>

namespace vx {

Control::Control(Window* window, const ControlDef& d)
    : window_(window), kind_(d.kind), name_(d.name), index_(d.index),
      left_(d.left), top_(d.top), width_(d.width), height_(d.height),
      visible_(d.visible_), enabled_(d.enabled_), helpTag_(d.helpTag_), page_(d.page_)
{
    if (!d.parent_.isEmpty()) {
        // An unknown parent name throws std::logic_error instead of leaving the control
        // unattached.
        parent_ = window->control(d.parent_);
        if (!parent_) throw std::logic_error(("unknown parent control " + d.parent_).toStdString());
    }
}

Control::~Control() = default;

void Control::setWidget(QWidget* w)
{
    widget_ = w;
    if (!w) return;
    w->setObjectName(name_);
    w->setGeometry(left_, top_, width_, height_);
    w->setEnabled(enabled_);
    w->setMouseTracking(true);
    if (!helpTag_.isEmpty()) w->setToolTip(helpTag_);
    // Visibility goes through refreshShown, because the widget shows only when the parents show as
    // well.
    refreshShown();
}

void Control::setBounds(int l, int t, int w, int h)
{
    left_ = l; top_ = t; width_ = w; height_ = h;
    if (widget_) widget_->setGeometry(l, t, w, h);
}

bool Control::shownInWindow() const
{
    if (!visible_) return false;
    if (!parent_) return true;
    if (!parent_->shownInWindow()) return false;
    // A page_ of -1 means the control is on no tab page. Otherwise it hides while a TabPanel
    // parent shows another page: page_ 2 is hidden while the panel's value is 0. A parent that is
    // not a TabPanel ignores page_.
    if (page_ >= 0) {
        auto* panel = dynamic_cast<const TabPanel*>(parent_);
        if (panel && panel->value() != page_) return false;
    }
    return true;
}

void Control::refreshShown()
{
    if (widget_) widget_->setVisible(shownInWindow());
}

void Control::setVisible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    // Only the flag is stored here; the window is told so it can react to the change.
    window_->controlVisibilityChanged(this);
}

void Control::setEnabled(bool e)
{
    enabled_ = e;
    if (widget_) widget_->setEnabled(e);
}

void Control::setHelpTag(const QString& tag)
{
    helpTag_ = tag;
    if (widget_) widget_->setToolTip(tag);
}

bool Control::takesPointer() const
{
    if (kind_ == Kind::Timer) return false;
    if (!passive()) return true;
    return MouseEnter || MouseExit || MouseDown;
}

void Control::updateMouseTransparency()
{
    // Only MouseDown makes a passive widget catch clicks, while takesPointer also counts
    // MouseEnter and MouseExit.
    if (widget_) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, passive() && !MouseDown);
}

} // namespace vx
