#pragma once
// What a pupil would see drawn wrong in a window, read from grabs of the whole
// window: an underline (a fraction bar) missing or off its text, a root bar off
// its radicand, a line that runs into text or lies hidden under another
// control, a glyph cut by its label's box.
#include "platform/window.h"
#include <QStringList>

namespace vx::test {

// One line per fault, naming the control ("StaticText12: glyphs cut 4 px
// below its box"); empty when the window shows none.
QStringList drawingFaults(Window* w);

} // namespace vx::test
