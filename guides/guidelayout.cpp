/*
 * Builds the control definitions that the guide windows share, each one chained from a vx
 * definition with Helvetica as its font.
 */
#include "guides/guidelayout.h"
#include "guides/stepcheck.h"

namespace guide {
namespace {
const QString Helvetica = QStringLiteral("Helvetica");
}

vx::WindowDef windowDef()
{
    vx::WindowDef def{QStringLiteral("Vantorix"), 680, 510, vx::Frame::MovableModal};
    def.placement = vx::Placement::CenterParentScreen;
    // The background is colour::Accepted, so a field that accept() gives the accepted back colour
    // blends into the window.
    def.backColor = colour::Accepted;
    def.closeBox = false;
    return def;
}

vx::ControlDef label(const QString& name, int l, int t, int w, int h, const QString& s, double size)
{
    return vx::text(name, l, t, w, h, s).withFont(Helvetica, size).bold().multiline();
}

vx::ControlDef raisedTwo(const QString& name, int l, int t, int w, int h)
{
    return vx::raised(name, l, t, QStringLiteral("2"), w, h).withFont(Helvetica, 14).bold();
}

vx::ControlDef entry(const QString& name, int l, int t, int w, int h, int limit, const QString& initial)
{
    // The white back marks a field as still open; accept() later turns it to the window's colour.
    return vx::field(name, l, t, w, h, initial).withFont(Helvetica, 18).bold().back(255, 255, 255).limit(limit);
}

vx::ControlDef step(const QString& name, int l, int t, const QString& caption)
{
    // Every step button has the same 79 x 20 size. It stays hidden until showAll reveals its row.
    return vx::button(name, l, t, 79, 20, caption).hidden();
}

} // namespace guide
