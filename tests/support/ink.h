#pragma once
// Reading what a window shows from a grab of the whole window, as the pupil
// sees it: a control grabbed on its own can draw what the window does not.
#include "platform/window.h"
#include <QImage>
#include <QRect>
#include <functional>

namespace vx::test {

// The window's content area as it shows, in content coordinates.
QImage windowShot(Window* w);

// Where two shots of one window differ, within area (empty when nowhere).
QRect changed(const QImage& a, const QImage& b, const QRect& area);

// The ink a change of the window adds, found by shooting it before and after
// `change` and undoing it with `undo`: e.g. hiding a control shows its own ink.
QRect inkOf(Window* w, const QRect& area, const std::function<void()>& change, const std::function<void()>& undo);

// The columns of row y within [x0, x1) where the two shots differ.
int changedInRow(const QImage& a, const QImage& b, int y, int x0, int x1);

// A label's font measures: the width of s as it draws it, and its ascent.
double widthIn(const StaticText* t, const QString& s);
double ascentOf(const StaticText* t);

} // namespace vx::test
