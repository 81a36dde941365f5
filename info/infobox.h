#pragma once
// The information window: a one-page summary of the program. While it is open
// the practice window's help and info buttons are disabled.
#include "platform/window.h"
#include <QPointer>

class InfoBox : public vx::WindowClass<InfoBox> {
public:
    static constexpr const char* kClassName = "InfoBox";

    vx::PushButton* AboutOKButton = nullptr;

    void AboutOKButton_Action();
    void Event_Open();
    void Event_Close();
    bool Event_MouseDown(int x, int y);

protected:
    void createWindow() override;

private:
    // The practice window found at opening and its buttons' states then, so
    // closing gives back exactly what it found (a keyed sum may have the help
    // button disabled).
    QPointer<vx::Window> practice_;
    bool helpWasEnabled_ = true;
    bool infoWasEnabled_ = true;
};
