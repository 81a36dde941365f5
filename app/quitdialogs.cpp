/*
 * Builds both quit confirmations from one template and supplies the close veto. buildDialog lays
 * out the same caution dialog for both, with only the buttons' top differing. Quit1 sets
 * Module1.switch_ before quitting, so askBeforeClosing then lets the windows close.
 * QuitDialogBox's Don't Quit also restores the practice window's buttons, while QuitDialogBox2
 * hides the printing advice when nothing is left to print.
 */
#include "app/quitdialogs.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "platform/services.h"

template <class Self>
void QuitDialog<Self>::buildDialog(int buttonsTop)
{
    using namespace vx;
    WindowDef def{QStringLiteral("Vantorix"), 300, 86, Frame::MovableModal};
    def.closeBox = false;
    // Don't Quit is reached through Self, so each dialog runs its own DonQuitButton_Action without
    // a virtual call.
    this->build(def, {
        button(QStringLiteral("Quit1"), 185, buttonsTop, 78, 20, QStringLiteral("Quit")).into(Quit1)
            .onAction([this] { Quit1_Action(); }),
        button(QStringLiteral("DonQuitButton"), 44, buttonsTop, 78, 20, QStringLiteral("Don't Quit")).isCancel().into(DonQuitButton)
            .onAction([this] { static_cast<Self*>(this)->DonQuitButton_Action(); }),
        text(QStringLiteral("QuitDialogText"), 46, 5, 209, 37, QStringLiteral("Are you sure you want to Quit?\r")),
        text(QStringLiteral("StaticText1"), 46, 32, 255, 24, QStringLiteral("Don't quit if you want your results printed.\r"))
            .textSize(10).multiline().into(StaticText1),
    });
    this->onPaint = [](Graphics& g) { g.DrawCautionIcon(10, 10); };
}

template <class Self>
void QuitDialog<Self>::Quit1_Action()
{
    // The close vetoes let their windows go once the quit is confirmed.
    Module1.switch_ = 1;
    vx::quitApplication();
}

template class QuitDialog<QuitDialogBox>;
template class QuitDialog<QuitDialogBox2>;

void QuitDialogBox::createWindow() { buildDialog(59); }

void QuitDialogBox::DonQuitButton_Action()
{
    Close();
    Window1* w = Window1::instance();
    w->PrintButton->setVisible(true);
    w->QuitButton->setVisible(true);
    // Continue returns only if sums remain: with MaxNo 10, N 9 shows it, while N 10 or flag2 equal
    // to 1 hides it.
    w->ContinueButton->setVisible(!(Module1.N == Module1.MaxNo || Module1.flag2 == 1));
}

void QuitDialogBox2::createWindow()
{
    buildDialog(60);
    onOpen = [this] { Event_Open(); };
}

void QuitDialogBox2::Event_Open()
{
    if (Module1.N == 0 || Module1.flag2 == 1) StaticText1->setVisible(false);
}

bool askBeforeClosing()
{
    if (Module1.switch_ != 0) return false;
    vx::services().beep();
    QuitDialogBox2::instance()->Show();
    return true;
}
