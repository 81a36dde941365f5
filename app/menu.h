#pragma once
// The program's one menu bar: File, Activity and Help, shared by the practice windows.
#include "platform/menubar.h"

class Menu {
public:
    // The one instance, built complete at its first reference.
    static vx::MenuBar* instance();
    static const std::vector<vx::MenuDef>& table();
};
