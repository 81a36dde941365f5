#include "examples/helppage.h"
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "examples/pagechain.h"

namespace {
int methodCode() { return Window1::instance()->PopupMenu1->listIndex(); }
}

void HelpPage::createWindow()
{
    vx::WindowDef def{QStringLiteral("Vantorix"), 570, 428, vx::Frame::MovableModal};
    def.placement = vx::Placement::CenterParentScreen;
    def.backColor = QColor(242, 242, 133);
    def.closeBox = false;
    build(def, pageTable());
    onOpen = [this] { Event_Open(); };
}

vx::ControlDef HelpPage::backButton()
{
    return vx::button(QStringLiteral("BackButton"), 384, 404, 52, 18, QStringLiteral("Back")).hidden()
        .into(BackButton).onAction([this] { BackButton_Action(); });
}

vx::ControlDef HelpPage::closeButton(int left)
{
    return vx::button(QStringLiteral("CButton"), left, 404, 52, 18, QStringLiteral("Close")).isCancel()
        .into(CButton).onAction([this] { CButton_Action(); });
}

vx::ControlDef HelpPage::nextButton()
{
    return vx::button(QStringLiteral("NextButton"), 502, 404, 52, 18, QStringLiteral("Next")).hidden()
        .into(NextButton).onAction([this] { NextButton_Action(); });
}

vx::ControlDef HelpPage::firstHeading(int l, int t, const char* text, int w)
{
    return examples::heading("StaticText41", l, t, text, w).into(StaticText41).onOpen([this] { StaticText41_Open(); });
}

// Before the first sum the pages are browsed from the lessons, so they offer the way on.
void HelpPage::Event_Open()
{
    if (Module1.N != 0) return;
    BackButton->setVisible(true);
    if (NextButton) NextButton->setVisible(examples::offersNext(className(), methodCode()));
}

void HelpPage::StaticText41_Open()
{
    const QString heading = examples::formulaHeading(className());
    if (!heading.isEmpty() && Window1::instance()->RadioButton4->value()) StaticText41->setText(heading);
}

// The page closes before its neighbour shows, so one page or lesson is open at a time.
void HelpPage::NextButton_Action()
{
    const QString next = examples::nextFrom(className());
    Close();
    vx::showWindowNamed(next);
}

void HelpPage::BackButton_Action()
{
    Close();
    vx::showWindowNamed(examples::backFrom(className(), methodCode()));
}

namespace examples {

vx::ControlDef label(const char* name, int l, int t, int w, int h, std::initializer_list<const char*> lines)
{
    QStringList text;
    for (const char* line : lines) text << QString::fromUtf8(line);
    return vx::text(QString::fromLatin1(name), l, t, w, h, text.join(QChar(13))).withFont(QStringLiteral("Helvetica"), 12);
}

vx::ControlDef heading(const char* name, int l, int t, const char* text, int w, int h)
{
    return label(name, l, t, w, h, {text}).bold();
}

vx::ControlDef raised(const char* name, int l, int t, const char* digits, int w, int h)
{
    return vx::raised(QString::fromLatin1(name), l, t, QString::fromUtf8(digits), w, h);
}

vx::ControlDef line(const char* name, int x1, int y1, int x2, int y2)
{
    return vx::line(QString::fromLatin1(name), x1, y1, x2, y2);
}

vx::ControlDef rule(const char* name, int l, int t)
{
    return vx::separator(QString::fromLatin1(name), l, t, 540, 3);
}

} // namespace examples
