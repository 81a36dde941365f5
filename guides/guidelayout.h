#pragma once
// Layout pieces every guide window is built from: the window itself (680 x
// 510, movable modal, no close box, on the guides' green) and the rows'
// labels, raised "2"s, entry fields and step buttons.
#include "platform/layout.h"

namespace guide {

vx::WindowDef windowDef();
// Helvetica bold, black, left-aligned, multi-line unless the row says otherwise.
vx::ControlDef label(const QString& name, int l, int t, int w, int h, const QString& s, double size);
// A raised "2" in 14 pt bold over the blanks a label leaves for it.
vx::ControlDef raisedTwo(const QString& name, int l, int t, int w, int h);
// Helvetica 18 bold on white, taking at most limit typed characters.
vx::ControlDef entry(const QString& name, int l, int t, int w, int h, int limit, const QString& initial = QString());
// "Continue" or "OK": hidden until its row shows.
vx::ControlDef step(const QString& name, int l, int t, const QString& caption);

} // namespace guide
