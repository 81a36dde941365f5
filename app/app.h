#pragma once
// The application object: the menu bar and the ten menu handlers.
#include "platform/menubar.h"

class App {
public:
    // The registered application object; never creates one.
    static App* instance();

    vx::MenuBar* MenuBar = nullptr;

    void Event_EnableMenuItems();
    bool _AppleAbout_Action();
    bool _FileQuit_Action();
    bool _FilePrint_Action();
    bool _FilePageSetup_Action();
    bool _Info_Action();
    bool _Guide_Action();
    bool _Teach_Action();
    bool _Help_Action();
    bool _Continue_Action();
    bool _ProgHelp_Action();

private:
    friend void _NewAppInstance();
    static void registerInstance(App* app);
};

// Start-up, in the order it runs.
void _Main();
void _Startup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
// The event loop's result, once _Main has returned.
int exitStatus();
