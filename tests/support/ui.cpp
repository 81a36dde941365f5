/*
 * Makes pointer and key input for windows and their controls, and pumps the event loop. hover
 * takes content-area coordinates; the control helpers aim at half the control's width and height.
 */
#include "tests/support/ui.h"
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

namespace vx::test {

void hover(Window* w, int x, int y)
{
    QWidget* content = w->content();
    const QPointF local(x, y);
    // No button is held, so this is a plain move, not a drag.
    QMouseEvent move(QEvent::MouseMove, local, content->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(content, &move);
}

void hoverOver(Control* c)
{
    hover(c->window(), c->left() + c->width() / 2, c->top() + c->height() / 2);
}

void arrive(Control* c)
{
    QWidget* target = c->widget();
    const QPointF local(c->width() / 2, c->height() / 2);
    // The enter event needs the point in the control's widget, in its top-level window and on the
    // screen; all three are mapped from the widget.
    QEnterEvent enter(local, target->mapTo(target->window(), local), target->mapToGlobal(local));
    QApplication::sendEvent(target, &enter);
}

void click(Control* c)
{
    QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(c->width() / 2, c->height() / 2));
}

void type(EditField* f, const QString& text)
{
    f->setFocus();
    QTest::keyClicks(f->widget(), text);
}

void press(EditField* f, int qtKey, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(f->widget(), Qt::Key(qtKey), mods);
}

void settle()
{
    // Deferred deletions are delivered explicitly, because processEvents on its own does not
    // delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Only posted events are delivered: timers and native events are left waiting.
void flush() { QCoreApplication::sendPostedEvents(); }

} // namespace vx::test
