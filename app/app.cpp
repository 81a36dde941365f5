#include "app/app.h"
#include "app/window1.h"
#include "twoplayer/window2.h"
#include "info/aboutbox.h"
#include "info/mainhelp.h"
#include "engine/module1.h"
#include "platform/services.h"
#include "platform/window.h"
#include <memory>

namespace {
// Owned here: a second start-up (tests start the application again) replaces
// the first object instead of losing it.
std::unique_ptr<App> g_app;

void showAboutbox() { Aboutbox::instance()->Show(); }
void showMainHelp() { MainHelp::instance()->Show(); }

// A contest sum waits for its answer. The enabling pass never builds the
// contest window: without one both its OK buttons count as hidden.
bool contestAwaitsAnswer()
{
    const Window2* w2 = Window2::existing();
    return w2 && (w2->OKButton1->visible() || w2->OKButton2->visible());
}
} // namespace

App* App::instance() { return g_app.get(); }
void App::registerInstance(App* app) { g_app.reset(app); }

void App::Event_EnableMenuItems()
{
    auto enable = [this](const char* name) { MenuBar->setItemEnabled(QString::fromLatin1(name), true); };
    enable("FilePageSetup");
    enable("FileQuit");
    enable("AppleAbout");

    Window1* w = Window1::instance();
    if (Module1.N != 0 && !w->OKButton->visible() && !contestAwaitsAnswer()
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
    // Once a contest sum was dealt the contest's reports are printed.
    vx::PushButton* button = Module1.Que != 0 ? Window2::instance()->PrintButton : Window1::instance()->PrintButton;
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
