/*
 * Grabs a window's content widget as RGB32 images and compares them pixel by pixel to find what a
 * change drew. windowShot lets queued events and deferred deletions run before it grabs. inkOf
 * settles once, then grabs before and after the caller's change with only flush in between, so no
 * timer can alter one grab but not the other. changedInRow counts differing pixels along one row.
 * widthIn and ascentOf measure text through a RecordingGraphics styled like the label.
 */
#include "tests/support/ink.h"
#include "tests/support/ui.h"

namespace vx::test {

namespace {
QImage shotAsItStands(Window* w)
{
    flush();
    // RGB32 makes every scan line a run of QRgb words, which changed reads straight through
    // constScanLine.
    return w->content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

QImage windowShot(Window* w)
{
    settle();
    return shotAsItStands(w);
}

QRect changed(const QImage& a, const QImage& b, const QRect& area)
{
    const QRect r = area & a.rect() & b.rect();
    // The bounds start inverted so the first differing pixel sets all four. If no pixel differs,
    // left stays past right and the result is an empty QRect: an area of columns 10..19 starts
    // with left 20 and right 9.
    int left = r.right() + 1, right = r.left() - 1, top = r.bottom() + 1, bottom = r.top() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (pa[x] == pb[x]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect inkOf(Window* w, const QRect& area, const std::function<void()>& change, const std::function<void()>& undo)
{
    // Settling happens only before the first grab; between the two grabs only flush runs, so both
    // grabs differ by the change alone.
    settle();
    const QImage before = shotAsItStands(w);
    change();
    const QImage after = shotAsItStands(w);
    // Undo runs before the comparison, because both images already hold what they need.
    undo();
    return changed(before, after, area);
}

int changedInRow(const QImage& a, const QImage& b, int y, int x0, int x1)
{
    if (y < 0 || y >= a.height() || y >= b.height()) return 0;
    int n = 0;
    // Columns are clamped to 0 and to both widths, so a range past either image counts nothing
    // there; a row outside either image gives 0.
    for (int x = std::max(0, x0); x < std::min({x1, a.width(), b.width()}); ++x)
        n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

namespace {
void styleAs(Graphics& g, const StaticText* t)
{
    g.TextFont = t->textFont();
    g.TextSize = t->textSize();
    g.Bold = t->bold();
    g.Italic = t->italic();
}
} // namespace

double widthIn(const StaticText* t, const QString& s)
{
    RecordingGraphics g;
    styleAs(g, t);
    return g.StringWidth(s);
}

double ascentOf(const StaticText* t)
{
    RecordingGraphics g;
    styleAs(g, t);
    return g.TextAscent();
}

} // namespace vx::test
