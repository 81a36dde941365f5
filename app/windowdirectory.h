#pragma once
// Windows reached by class name (the help-page code, the guide choice, the
// chains between pages and lessons). One row per window class in the .cpp.
#include "platform/window.h"
#include <QString>
#include <functional>

namespace vx {
// Builds (or finds) the window of that class and shows it. A class the
// program does not have yet records a pending request and opens nothing: null.
Window* showWindowNamed(const QString& className);

// Tests stand an opener in for a class (one that opens nothing plays a window
// that cannot show); an empty opener takes the stand-in away again.
void standIn(const QString& className, std::function<Window*()> open);

// Every class name the directory opens, in name order.
QStringList windowClassNames();
}
