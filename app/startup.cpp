/*
 * Runs start-up in a fixed order, then the event loop. _NewAppInstance registers an App holding
 * the shared menu bar. _ApplicationAddMenuHandlers needs that registered App, because it binds
 * each item name to its App handler and attaches the enabling pass. _MakeDefaultView creates the
 * practice window. _Main stores the loop's result, or 70 when an exception escapes, for
 * exitStatus.
 */
#include "app/app.h"
#include "app/menu.h"
#include "app/window1.h"
#include "platform/window.h"
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>

void _InitFileTypes() {}

void _NewAppInstance()
{
    auto* app = new App;
    app->MenuBar = Menu::instance();
    App::registerInstance(app);
}

void _ApplicationAddMenuHandlers()
{
    App* app = App::instance();
    const std::pair<const char*, bool (App::*)()> bindings[] = {
        {"AppleAbout", &App::_AppleAbout_Action},
        {"FileQuit", &App::_FileQuit_Action},
        {"FilePrint", &App::_FilePrint_Action},
        {"FilePageSetup", &App::_FilePageSetup_Action},
        {"Info", &App::_Info_Action},
        {"Guide", &App::_Guide_Action},
        {"Teach", &App::_Teach_Action},
        {"Help", &App::_Help_Action},
        {"Cont", &App::_Continue_Action},
        {"ProgHelp", &App::_ProgHelp_Action},
    };
    for (const auto& [name, handler] : bindings)
        app->MenuBar->bind(QString::fromLatin1(name), [app, handler = handler] { return (app->*handler)(); });
    app->MenuBar->EnableMenuItems = [app] { app->Event_EnableMenuItems(); };
}

void _MakeDefaultView() { Window1::instance(); }

void _Startup()
{
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

namespace {
int g_exitCode = 0;
}

void _Main()
{
    // An error that nothing caught ends the run with a failure status, never silently.
    try {
        _Startup();
        g_exitCode = QApplication::exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantorix: unhandled error: %s\n", e.what());
        g_exitCode = 70;
    } catch (...) {
        std::fprintf(stderr, "vantorix: unhandled error\n");
        g_exitCode = 70;
    }
}

int exitStatus() { return g_exitCode; }
