// The practice window's ways out: its Quit button and its close veto.
#include "app/quitdialogs.h"
#include "app/window1.h"
#include "engine/module1.h"
#include "platform/services.h"

void Window1::QuitButton_Action()
{
    vx::services().beep();
    if (Module1.flag2 == 1) QuitDialogBox2::instance()->Show();
    else QuitDialogBox::instance()->Show();
}

bool Window1::Event_CancelClose(bool) { return askBeforeClosing(); }
