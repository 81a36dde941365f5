#include "app/app.h"

namespace {
App* g_app = nullptr;
}

App* App::instance() { return g_app; }
void App::registerInstance(App* app) { g_app = app; }

// The enabling rules and what each item does come with the menu relay.
void App::Event_EnableMenuItems() {}
bool App::_AppleAbout_Action() { return false; }
bool App::_FileQuit_Action() { return false; }
bool App::_FilePrint_Action() { return false; }
bool App::_FilePageSetup_Action() { return false; }
bool App::_Info_Action() { return false; }
bool App::_Guide_Action() { return false; }
bool App::_Teach_Action() { return false; }
bool App::_Help_Action() { return false; }
bool App::_Continue_Action() { return false; }
bool App::_ProgHelp_Action() { return false; }
