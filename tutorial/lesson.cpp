#include "tutorial/lesson.h"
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
    self->Close();
    if (!className.isEmpty()) showWindowNamed(className);
}

namespace {
ControlDef bottomButton(const char* name, int left, const char* caption)
{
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
    return bottomButton("NextButton", 606, "Next").onAction([self, nextLesson] { leaveFor(self, nextLesson); });
}

ControlDef pageText(const QString& name, int l, int t, int w, int h, double size, const QString& s)
{
    return text(name, l, t, w, h, s).withFont(QStringLiteral("Helvetica"), size).multiline();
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
    if (!step.instruction.isEmpty()) w->ctl<StaticText>(chain.instructionLine)->setText(step.instruction);
    if (k + 1 == chain.steps.size()) {
        w->control(chain.button)->setVisible(false);
        if (!chain.nextButton.isEmpty()) w->control(chain.nextButton)->setVisible(true);
    }
}
} // namespace

void advance(Window* w, const RevealChain& chain)
{
    for (size_t k = chain.steps.size(); k-- > 1;) {
        if (isShown(w, chain.steps[k - 1].key)) {
            perform(w, chain, k);
            return;
        }
    }
    if (chain.entry.isEmpty() || isShown(w, chain.entry)) perform(w, chain, 0);
}

ControlDef hintMarker(ControlDef row, Window* self, const QStringList& hints)
{
    const QString marker = row.name;
    return row
        .onMouseEnter([self, marker, hints] {
            self->ctl<StaticText>(marker)->setText(QString());
            setShown(self, hints, true);
        })
        .onMouseExit([self, marker, hints] {
            self->ctl<StaticText>(marker)->setText(QStringLiteral("?"));
            setShown(self, hints, false);
        });
}

} // namespace vx::lesson
