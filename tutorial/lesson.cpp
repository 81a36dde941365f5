/*
 * Builds what every tutorial lesson window shares: the frame, the bottom buttons, page texts,
 * hidden pieces of working, step-by-step reveals and hover hints. Pages name controls by string,
 * and advance, setShown and hintMarker look those names up in the window at each press or pointer
 * event, so a chain or hint list may only name controls its own page built.
 */
#include "tutorial/lesson.h"
#include "app/window1.h"
#include "app/windowdirectory.h"

namespace vx::lesson {

WindowDef lessonFrame()
{
    WindowDef def{QStringLiteral("Vantorix"), 680, 510, Frame::MovableModal};
    def.placement = Placement::CenterParentScreen;
    def.backColor = QColor(185, 255, 124);
    def.closeBox = false;
    return def;
}

void leaveFor(Window* self, const QString& className)
{
    // Closing first means the next window is shown after this lesson is gone; Close passes an
    // empty name and so only closes.
    self->Close();
    if (!className.isEmpty()) showWindowNamed(className);
}

namespace {
ControlDef bottomButton(const char* name, int left, const char* caption)
{
    // All three bottom buttons share top 482 and size 60 x 20; their left edges step by 66.
    return button(QString::fromLatin1(name), left, 482, 60, 20, QString::fromLatin1(caption));
}
} // namespace

ControlDef backButton(Window* self, const QString& previousLesson)
{
    return bottomButton("BackButton", 474, "Back").onAction([self, previousLesson] { leaveFor(self, previousLesson); });
}

ControlDef closeButton(Window* self)
{
    return bottomButton("CButton", 540, "Close").isCancel().onAction([self] { leaveFor(self, {}); });
}

ControlDef nextButton(Window* self, const QString& nextLesson)
{
    return nextButton(self, [nextLesson] { return nextLesson; });
}

ControlDef nextButton(Window* self, std::function<QString()> nextLesson)
{
    return bottomButton("NextButton", 606, "Next").onAction([self, nextLesson] {
        self->Close();
        showWindowNamed(nextLesson());
    });
}

int practiceMethodCode() { return Window1::instance()->PopupMenu1->listIndex(); }

namespace {
QStringList numbered(const QString& prefix, std::initializer_list<int> numbers)
{
    QStringList names;
    // Names follow the order of the numbers, duplicates included: numbered("Line", {3, 1}) gives
    // Line3, Line1.
    for (int n : numbers) names << prefix + QString::number(n);
    return names;
}
} // namespace

QStringList staticTexts(std::initializer_list<int> numbers) { return numbered(QStringLiteral("StaticText"), numbers); }
QStringList lineNames(std::initializer_list<int> numbers) { return numbered(QStringLiteral("Line"), numbers); }

ControlDef pageText(const QString& name, int l, int t, int w, int h, double size, const QString& s)
{
    return text(name, l, t, w, h, s).withFont(QStringLiteral("Helvetica"), size).multiline();
}

namespace {
QString textName(int n) { return QStringLiteral("StaticText%1").arg(n); }
} // namespace

ControlDef working(int n, int l, int t, int w, int h, double size, const QString& s)
{
    return pageText(textName(n), l, t, w, h, size, s).bold().hidden();
}

ControlDef exponent(int n, int l, int t, int w, int h, double size)
{
    return raised(textName(n), l, t, QStringLiteral("2"), w, h).textSize(size).bold().hidden();
}

ControlDef rootSign(int n, int l, int t, int w, int h, double size, const QString& sign)
{
    return working(n, l, t, w, h, size, sign).bold(false);
}

ControlDef marker(int n, int l, int t)
{
    return pageText(textName(n), l, t, 12, 14, 14, QStringLiteral("?")).colour(24, 34, 205).hidden();
}

ControlDef hintText(int n, int l, int t, int w, int h, const QString& s)
{
    return pageText(textName(n), l, t, w, h, 12, s).colour(24, 34, 205).hidden();
}

ControlDef hintExponent(int n, int l, int t) { return raised(textName(n), l, t).colour(24, 34, 205).hidden(); }

ControlDef rule(int n, int x1, int y1, int x2, int y2, int pen)
{
    return line(QStringLiteral("Line%1").arg(n), x1, y1, x2, y2).pen(pen).hidden();
}

QString identityText(const QString& sign)
{
    // arg fills both %1 markers, so "-" gives "a   - 2ab + b   = (a - b)"; the blank runs after a
    // and b hold the raised 2s.
    return QStringLiteral("Formula: a   %1 2ab + b   = (a %1 b)\r\r        ").arg(sign);
}

ControlDef titleLine(int l, int t)
{
    return pageText(QStringLiteral("StaticText1"), l, t, 188, 20, 16, QStringLiteral("Quadratic Equations")).bold().colour(50, 50, 61).centred();
}

ControlDef band(const QString& name, int t, int h, int r, int g, int b)
{
    // Left -1 and width 682 overhang the 680-wide frame by one pixel on each side, so the band's
    // side borders fall outside the page.
    return rectangle(name, -1, t, 682, h).fill(r, g, b).border(0, 0, 0);
}

void setShown(Window* w, const QStringList& names, bool shown)
{
    for (const QString& n : names) w->control(n)->setVisible(shown);
}

namespace {
bool isShown(Window* w, const QString& name) { return w->control(name)->visible(); }

void perform(Window* w, const RevealChain& chain, size_t k)
{
    const RevealStep& step = chain.steps[k];
    setShown(w, step.shows, true);
    if (step.holds) w->control(chain.button)->setEnabled(false);
    if (!step.instruction.isEmpty()) w->ctl<StaticText>(chain.instructionLine)->setText(step.instruction);
    // On the last step, which for a one-step chain is its first press, Continue is hidden so the
    // chain cannot be pressed again, and the next section's Continue appears.
    if (k + 1 == chain.steps.size()) {
        w->control(chain.button)->setVisible(false);
        if (!chain.nextButton.isEmpty()) w->control(chain.nextButton)->setVisible(true);
    }
}
} // namespace

void advance(Window* w, const RevealChain& chain)
{
    // k-- > 1 compares before decrementing, so k runs from size - 1 down to 1 and a one-step chain
    // skips the loop. Scanning from the back picks the furthest step reached: with steps 0 and 1
    // both shown, step 1's key is tested first and step 2 runs, not step 1 again.
    for (size_t k = chain.steps.size(); k-- > 1;) {
        if (isShown(w, chain.steps[k - 1].key)) {
            perform(w, chain, k);
            return;
        }
    }
    // No key visible means the chain has not started; a named entry holds step 0 back until its
    // section is on the page.
    if (chain.entry.isEmpty() || isShown(w, chain.entry)) perform(w, chain, 0);
}

ControlDef hintMarker(ControlDef row, Window* self, const QStringList& hints, std::function<void(bool)> also)
{
    const QString marker = row.name;
    return row
        .onMouseEnter([self, marker, hints, also] {
            self->ctl<StaticText>(marker)->setText(QString());
            setShown(self, hints, true);
            if (also) also(true);
        })
        .onMouseExit([self, marker, hints, also] {
            self->ctl<StaticText>(marker)->setText(QStringLiteral("?"));
            setShown(self, hints, false);
            if (also) also(false);
        });
}

} // namespace vx::lesson
