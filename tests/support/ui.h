#pragma once
// Driving windows as a pupil would: pointing, clicking and typing.
#include "platform/window.h"
#include <QString>

namespace vx::test {

// Moves the pointer to (x, y) of the window's content area.
void hover(Window* w, int x, int y);
// Moves the pointer onto the middle of a control.
void hoverOver(Control* c);
// The pointer jumps onto the middle of a control: an enter event and no move,
// as a fast hand or a window opened under the pointer brings.
void arrive(Control* c);
void click(Control* c);
// Types text into a field, key by key, as the pupil would.
void type(EditField* f, const QString& text);
void press(EditField* f, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Lets queued events and deferred deletions run.
void settle();
// Lets what is queued run (repaints, layouts, queued calls) but nothing that
// comes with time: no timer fires, no caret blinks. Grabs that are compared
// with one another wait for this, so they show one state of the window.
void flush();

} // namespace vx::test
