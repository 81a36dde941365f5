#include "app/app.h"
#include "app/window1.h"
#include "info/aboutbox.h"
#include "info/mainhelp.h"
#include "engine/module1.h"
#include "platform/services.h"
#include "platform/window.h"

namespace {
App* g_app = nullptr;

void showAboutbox() { Aboutbox::instance()->Show(); }
void showMainHelp() { MainHelp::instance()->Show(); }

// The two-player window, only if it is open: the enabling pass never builds it.
vx::Window* openWindow2() { return vx::WindowRegister::find(QStringLiteral("Window2")); }

bool window2OkShown(const char* name)
{
    vx::Window* w2 = openWindow2();
    if (!w2) return false; // as its layout has it: hidden
    auto* b = dynamic_cast<vx::PushButton*>(w2->control(QString::fromLatin1(name)));
    return b && b->visible();
}
} // namespace

App* App::instance() { return g_app; }
void App::registerInstance(App* app) { g_app = app; }

void App::Event_EnableMenuItems()
{
    auto enable = [this](const char* name) { MenuBar->setItemEnabled(QString::fromLatin1(name), true); };
    enable("FilePageSetup");
    enable("FileQuit");
    enable("AppleAbout");

    Window1* w = Window1::instance();
    if (Module1.N != 0 && !w->OKButton->visible() && !window2OkShown("OKButton1") && !window2OkShown("OKButton2")
        && !w->EqButton->visible()) // no report of a sum still being keyed in
        enable("FilePrint");
    if (w->HelpButton->caption() == QStringLiteral("Vuror Iz") && w->HelpButton->enabled() && w->Visible())
        enable("Teach");
    if (w->HelpButton->caption() == QStringLiteral("Help Me") && w->HelpButton->enabled()) enable("Help");
    if (w->GuideButton->enabled()) enable("Guide");
    if (w->ContinueButton->visible()) enable("Cont");
}

bool App::_AppleAbout_Action()
{
    showAboutbox();
    return false;
}

// Nothing of its own: the standard quit follows and meets the close vetoes.
bool App::_FileQuit_Action() { return false; }

bool App::_FilePrint_Action()
{
    vx::PushButton* button = nullptr;
    if (Module1.Que != 0) {
        vx::Window* w2 = openWindow2();
        if (!w2) {
            vx::requestPending(QStringLiteral("Window2"));
            return false;
        }
        button = w2->ctl<vx::PushButton>(QStringLiteral("PrintButton"));
    } else {
        button = Window1::instance()->PrintButton;
    }
    button->setEnabled(true);
    button->Push();
    button->setEnabled(false);
    return false;
}

bool App::_FilePageSetup_Action()
{
    // Each dialog starts from the platform's defaults, not from the last setup.
    if (auto text = vx::services().pageSetupDialog(QString())) Module1.PageSetup = *text;
    return false;
}

bool App::_Info_Action()
{
    Window1::instance()->InfoButton->Push();
    return false;
}

bool App::_Guide_Action()
{
    Window1::instance()->GuideButton->Push();
    return false;
}

bool App::_Teach_Action()
{
    Window1::instance()->HelpButton->Push();
    return false;
}

bool App::_Help_Action()
{
    Window1::instance()->HelpButton->Push();
    return false;
}

bool App::_Continue_Action()
{
    Window1::instance()->ContinueButton->Push();
    return false;
}

bool App::_ProgHelp_Action()
{
    showMainHelp();
    return false;
}
