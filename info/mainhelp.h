#pragma once
// The help centre: the user guide on seven tab pages, with working samples of
// the practice window's set-up controls.
#include "platform/window.h"

class MainHelp : public vx::WindowClass<MainHelp> {
public:
    static constexpr const char* kClassName = "MainHelp";

    vx::TabPanel* TabPanel1 = nullptr;
    vx::PushButton* PushButton1 = nullptr;
    // Practice page samples: type buttons, their labels, type note, method popup and note.
    vx::RadioButton* RadioButton1 = nullptr;
    vx::RadioButton* RadioButton2 = nullptr;
    vx::RadioButton* RadioButton3 = nullptr;
    vx::RadioButton* RadioButton4 = nullptr;
    vx::RadioButton* RadioButton5 = nullptr;
    vx::StaticText* StaticText7 = nullptr;
    vx::StaticText* StaticText8 = nullptr;
    vx::StaticText* StaticText9 = nullptr;
    vx::StaticText* StaticText10 = nullptr;
    vx::StaticText* StaticText18 = nullptr;
    vx::StaticText* StaticText4 = nullptr;
    vx::PopupMenu* PopupMenu2 = nullptr;
    vx::StaticText* StaticText5 = nullptr;
    // Tutorial page sample: method popup and the tutorial note.
    vx::PopupMenu* PopupMenu1 = nullptr;
    vx::StaticText* StaticText3 = nullptr;

    void PushButton1_Action();
    void PopupMenu2_Change();
    void PopupMenu1_Change();

protected:
    void createWindow() override;

private:
    vx::RadioButton* typeButton(int k) const;
    vx::StaticText* typeLabel(int k) const;
    void boldOnly(int k); // k = 0: none bold
    // The five type buttons share their rules; k is the button's number, 1 to 5.
    void typeEnter(int k);
    void typeExit(int k);
    void typeChosen(int k);
};
