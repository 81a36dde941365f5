#pragma once
#include "platform/window.h"

class Window1 : public vx::WindowClass<Window1> {
public:
    static constexpr const char* kClassName = "Window1";

protected:
    void createWindow() override;
};
