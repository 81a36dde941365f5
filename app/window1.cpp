#include "app/window1.h"

void Window1::createWindow()
{
    vx::WindowDef def{QStringLiteral("Vantorix"), 733, 550};
    def.menuBar = true;
    build(def, {});
}
