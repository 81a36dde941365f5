#pragma once
// The two quit confirmations. QuitDialogBox answers the practice window's Quit
// button while the run is unprinted; QuitDialogBox2 answers every other way out.
#include "platform/window.h"

template <class Self>
class QuitDialog : public vx::WindowClass<Self> {
public:
    vx::PushButton* Quit1 = nullptr;
    vx::PushButton* DonQuitButton = nullptr;
    vx::StaticText* StaticText1 = nullptr;

    void Quit1_Action();

protected:
    void buildDialog(int buttonsTop);
};

class QuitDialogBox : public QuitDialog<QuitDialogBox> {
public:
    static constexpr const char* kClassName = "QuitDialogBox";
    void DonQuitButton_Action();

protected:
    void createWindow() override;
};

class QuitDialogBox2 : public QuitDialog<QuitDialogBox2> {
public:
    static constexpr const char* kClassName = "QuitDialogBox2";
    void DonQuitButton_Action() { Close(); }
    void Event_Open();

protected:
    void createWindow() override;
};

// The close veto of the practice and two-player windows: once a quit was agreed
// (Module1.switch_) the window may close; otherwise a beep and QuitDialogBox2,
// and the window stays. True keeps it open.
bool askBeforeClosing();
