#include "tests/support/drawcheck.h"
#include "tests/support/ink.h"
#include "tests/support/ui.h"
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vx::test {
namespace {

// A pixel is ink where two shots differ clearly: the faintest edge of an
// antialiased glyph is no glyph a pupil would miss.
constexpr int kInk = 48;

struct Ink {
    QImage a, b;
    QPoint origin; // where the shots' top-left lies in the window
    bool at(int x, int y) const
    {
        x -= origin.x(), y -= origin.y();
        if (x < 0 || y < 0 || x >= a.width() || y >= a.height()) return false;
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) >= kInk;
    }
    QRect within(const QRect& area) const
    {
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, btm = INT_MIN;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (at(x, y)) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), btm = std::max(btm, y);
        return l > r ? QRect() : QRect(QPoint(l, t), QPoint(r, btm));
    }
    bool rowHas(int y, int x0, int x1) const
    {
        for (int x = x0; x <= x1; ++x)
            if (at(x, y)) return true;
        return false;
    }
};

// The window's content as it shows within area (all of it when area is
// empty): grabbing only what is read keeps a check of every label quick.
QImage shotOf(Window* w, const QRect& area)
{
    flush();
    return w->content()->grab(area.isEmpty() ? QRect(QPoint(0, 0), QSize(-1, -1)) : area).toImage().convertToFormat(QImage::Format_RGB32);
}

Ink inkOfChange(Window* w, const std::function<void()>& change, const std::function<void()>& undo, QRect area = {})
{
    area &= w->content()->rect();
    Ink ink{shotOf(w, area), {}, area.topLeft()};
    change();
    ink.b = shotOf(w, area);
    undo();
    return ink;
}

QRect boxOf(const Control* c) { return QRect(c->left(), c->top(), c->width(), c->height()); }

std::vector<StaticText*> shownTexts(Window* w)
{
    std::vector<StaticText*> texts;
    for (const auto& c : w->controls())
        if (auto* t = dynamic_cast<StaticText*>(c.get()); t && t->shownInWindow() && !t->text().trimmed().isEmpty())
            texts.push_back(t);
    return texts;
}

QString said(const Control* c, const QString& what) { return c->name() + QStringLiteral(": ") + what; }

void checkUnderline(Window* w, StaticText* t, QStringList& faults)
{
    const QRect box = boxOf(t);
    const QRect around = box.adjusted(-4, -4, 4, 8);
    t->setUnderline(false);
    const QRect glyphs = inkOfChange(w, [t] { t->setVisible(false); }, [t] { t->setVisible(true); }, around).within(around);
    t->setUnderline(true);
    const Ink bar = inkOfChange(w, [t] { t->setUnderline(false); }, [t] { t->setUnderline(true); }, around);
    const QStringList lines = t->drawnLines();
    for (int i = 0; i < lines.size(); ++i) {
        const double width = widthIn(t, lines[i]);
        if (width <= 0) continue;
        const QPointF o = t->lineOrigin(i) + QPointF(box.left(), box.top());
        const QRect span = QRect(int(std::floor(o.x())), int(o.y()), int(std::ceil(width)), int(t->textSize()) + 6) & around;
        const QRect seen = bar.within(span);
        if (seen.isEmpty()) { faults << said(t, QStringLiteral("line %1 shows no underline").arg(i + 1)); continue; }
        // Under the text: below its baseline, and below the ink of a text
        // that has nothing reaching down past it.
        const double baseline = std::round(o.y() + ascentOf(t));
        if (seen.top() <= baseline || (lines.size() == 1 && glyphs.bottom() <= baseline && seen.top() <= glyphs.bottom()))
            faults << said(t, QStringLiteral("underline runs through its text"));
        // The bar runs under the text with its blanks as far as the box: a
        // numerator's box ends its bar where blanks after it run on (" b    "
        // over "4a²" must not reach the minus beside it).
        const double end = std::min(o.x() + width, double(box.right() + 1));
        if (std::abs(seen.left() - o.x()) > 1.5 || std::abs(seen.right() + 1 - end) > 1.5)
            faults << said(t, QStringLiteral("underline runs from x %1 to %2, its text from %3 to %4")
                                  .arg(seen.left()).arg(seen.right() + 1).arg(o.x(), 0, 'f', 1).arg(end, 0, 'f', 1));
    }
}

void checkCut(Window* w, StaticText* t, QStringList& faults)
{
    // Let the label draw past its box where that moves none of its text, and
    // see what ink lands outside the box.
    const QRect box = boxOf(t);
    const int m = 16;
    QRect wide = box.adjusted(0, 0, 0, m);
    if (t->alignment() == Align::Left) wide.adjust(0, 0, m, 0);
    else if (t->alignment() == Align::Right) wide.adjust(-m, 0, 0, 0);
    else wide.adjust(-m, 0, m, 0);
    const QStringList lines = t->drawnLines();
    // Glyphs only: the underline is judged above, and the blanks it runs
    // under may pass the box.
    const bool underlined = t->underline();
    t->setUnderline(false);
    t->setBounds(wide.left(), wide.top(), wide.width(), wide.height());
    if (t->drawnLines() != lines) {
        wide = box.adjusted(0, 0, 0, m); // a wider box would wrap otherwise
        t->setBounds(wide.left(), wide.top(), wide.width(), wide.height());
    }
    const QRect ink = inkOfChange(w, [t] { t->setVisible(false); }, [t] { t->setVisible(true); }, wide).within(wide);
    t->setBounds(box.left(), box.top(), box.width(), box.height());
    t->setUnderline(underlined);
    if (ink.isEmpty() || box.contains(ink)) return;
    QStringList sides;
    if (ink.bottom() > box.bottom()) sides << QStringLiteral("%1 px below").arg(ink.bottom() - box.bottom());
    if (ink.right() > box.right()) sides << QStringLiteral("%1 px right").arg(ink.right() - box.right());
    if (ink.left() < box.left()) sides << QStringLiteral("%1 px left").arg(box.left() - ink.left());
    faults << said(t, QStringLiteral("glyphs cut ") + sides.join(QStringLiteral(", ")) + QStringLiteral(" of its box"));
}

// Each "√" drawn in the window: where the sign ends and where the number
// under it ends, with the top of its text line.
struct RootSign {
    double signEnd, numberEnd, lineTop;
};

std::vector<RootSign> rootSigns(const std::vector<StaticText*>& texts)
{
    std::vector<RootSign> signs;
    const QChar root(0x221A);
    for (StaticText* t : texts) {
        const QStringList lines = t->drawnLines();
        for (int i = 0; i < lines.size(); ++i)
            for (qsizetype k = lines[i].indexOf(root); k >= 0; k = lines[i].indexOf(root, k + 1)) {
                const QPointF o = t->lineOrigin(i) + QPointF(t->left(), t->top());
                qsizetype end = k + 1;
                while (end < lines[i].size() && lines[i][end] != QLatin1Char(' ')) ++end;
                signs.push_back({o.x() + widthIn(t, lines[i].left(k + 1)), o.x() + widthIn(t, lines[i].left(end)), o.y()});
            }
    }
    return signs;
}

// A panel's border crossed by text: a glyph on the border that goes on
// beyond it runs out of its panel. (A glyph that only touches the border, as
// in a tight highlight frame, stays in.)
void checkBorders(Window* w, const Ink& text, QStringList& faults)
{
    for (const auto& c : w->controls()) {
        auto* r = dynamic_cast<RectangleControl*>(c.get());
        if (!r || !r->shownInWindow() || r->rounded() || r->borderWidth() <= 0) continue;
        const int l = r->left(), t = r->top(), rt = l + r->width() - 1, btm = t + r->height() - 1;
        // Ink on the border's outer pixel and the next one out, at one place along the side.
        auto across = [&](int x, int y, int dx, int dy) { return text.at(x, y) && text.at(x + dx, y + dy); };
        bool left = false, right = false, top = false, bottom = false;
        for (int y = t; y <= btm; ++y) {
            left = left || across(l, y, -1, 0);
            right = right || across(rt, y, 1, 0);
        }
        for (int x = l; x <= rt; ++x) {
            top = top || across(x, t, 0, -1);
            bottom = bottom || across(x, btm, 0, 1);
        }
        QStringList sides;
        if (left) sides << QStringLiteral("left");
        if (right) sides << QStringLiteral("right");
        if (top) sides << QStringLiteral("top");
        if (bottom) sides << QStringLiteral("bottom");
        if (!sides.isEmpty()) faults << said(r, QStringLiteral("text runs across its %1 border").arg(sides.join(QStringLiteral(", "))));
    }
}

void checkLines(Window* w, const std::vector<StaticText*>& texts, QStringList& faults)
{
    // The ink of every label and of the text in every field at once, lines and
    // all else left out (a field's text goes in its own back colour).
    std::vector<std::pair<EditField*, QColor>> fields;
    for (const auto& c : w->controls())
        if (auto* f = dynamic_cast<EditField*>(c.get()); f && f->shownInWindow() && !f->text().isEmpty())
            fields.emplace_back(f, f->textColor());
    const Ink text = inkOfChange(w, [&] {
        for (auto* t : texts) t->setVisible(false);
        for (auto& [f, colour] : fields) f->setTextColor(f->widget()->palette().color(QPalette::Base));
    }, [&] {
        for (auto* t : texts) t->setVisible(true);
        for (auto& [f, colour] : fields) f->setTextColor(colour);
    });
    const std::vector<RootSign> signs = rootSigns(texts);
    for (const auto& c : w->controls()) {
        auto* line = dynamic_cast<LineControl*>(c.get());
        if (!line || !line->shownInWindow() || line->y1() != line->y2()) continue;
        const int x0 = std::min(line->x1(), line->x2()) + 1, x1 = std::max(line->x1(), line->x2()) - 1;
        const int top = line->y1(), bottom = line->y1() + std::max(1, line->penWidth()) - 1;
        if (x1 < x0) continue;
        // The bar itself shows: no control laid over it hides it.
        const Ink own = inkOfChange(w, [line] { line->setVisible(false); }, [line] { line->setVisible(true); },
                                    QRect(QPoint(x0, top), QPoint(x1, bottom)));
        int hidden = 0;
        for (int x = x0; x <= x1; ++x) {
            bool seen = false;
            for (int y = top; y <= bottom; ++y) seen = seen || own.at(x, y);
            hidden += !seen;
        }
        if (hidden * 10 > x1 - x0 + 1)
            faults << said(line, QStringLiteral("hidden along %1 of its %2 px").arg(hidden).arg(x1 - x0 + 1));
        const int left = std::min(line->x1(), line->x2()), right = std::max(line->x1(), line->x2());
        // A root bar: one that starts about where a sign on its line ends (its
        // number may be a label of its own).
        const auto sign = std::find_if(signs.begin(), signs.end(), [&](const RootSign& r) {
            return left < std::max(r.numberEnd, r.signEnd + 3) && right > r.signEnd && r.lineTop >= top - 12 && r.lineTop <= top + 12;
        });
        // A root bar joins the top of its sign: only what lies past the sign counts.
        const int from = sign == signs.end() ? x0 : std::max(x0, int(std::ceil(sign->signEnd)) + 1);
        bool touches = false;
        for (int y = top - 1; y <= bottom + 1; ++y) touches = touches || text.rowHas(y, from, x1);
        if (touches) faults << said(line, QStringLiteral("runs into text at y %1").arg(top));
        if (sign == signs.end()) continue;
        // The bar starts where the sign ends and covers at least the number
        // written straight after it (a formula's radicand runs on past blanks).
        if (std::abs(left - sign->signEnd) > 2 || right < sign->numberEnd - 2)
            faults << said(line, QStringLiteral("root bar runs from x %1 to %2, its number from %3 to %4")
                                     .arg(left).arg(right).arg(sign->signEnd, 0, 'f', 1).arg(sign->numberEnd, 0, 'f', 1));
        // It meets the sign's top stroke: the sign's ink reaches the column
        // before the bar's first, level with the bar or at most one clear row
        // below it (where the radicand rises as high as the sign, the bar
        // keeps that row clear over both). A column between them is a gap.
        bool meets = false;
        for (int y = top - 1; y <= bottom + 2; ++y)
            for (int x = left - 1; x <= left; ++x) meets = meets || text.at(x, y);
        if (!meets) faults << said(line, QStringLiteral("root bar at x %1, y %2 does not meet its sign").arg(left).arg(top));
        int below = bottom + 1;
        while (below <= bottom + 16 && !text.rowHas(below, from, x1)) ++below;
        const int gap = below - bottom - 1;
        // Just above the radicand: nearer to it than to the line above.
        if (below > bottom + 16 || gap > 2)
            faults << said(line, QStringLiteral("root bar stands %1 px above its radicand").arg(gap));
    }
    checkBorders(w, text, faults);
}

} // namespace

QStringList drawingFaults(Window* w)
{
    // The window settles once; from here on only the check's own changes
    // show, whatever its timers or caret would do meanwhile.
    settle();
    QStringList faults;
    const std::vector<StaticText*> texts = shownTexts(w);
    for (StaticText* t : texts) {
        if (t->underline()) checkUnderline(w, t, faults);
        checkCut(w, t, faults);
    }
    checkLines(w, texts, faults);
    return faults;
}

} // namespace vx::test
