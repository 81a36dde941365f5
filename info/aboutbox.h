#pragma once
// The about box: name, icon, version and two links to the program's web site.
#include "platform/window.h"

class Aboutbox : public vx::WindowClass<Aboutbox> {
public:
    static constexpr const char* kClassName = "Aboutbox";

    // Where the two links lead.
    static constexpr const char* kSiteAddress = "https://vantorix.example.org";
    static constexpr const char* kVersionAddress = "https://vantorix.example.org/releases";

    vx::PushButton* PushButton1 = nullptr;
    vx::StaticText* StaticText2 = nullptr; // link: the web address
    vx::StaticText* StaticText4 = nullptr; // link: the version

    void PushButton1_Action();
    void StaticText2_MouseUp(int, int);
    void StaticText4_MouseUp(int, int);

protected:
    void createWindow() override;

private:
    // A link turns red under the pointer; a press is kept so its release opens the address.
    static void linkEnter(vx::StaticText* link);
    static void linkExit(vx::StaticText* link);
};
