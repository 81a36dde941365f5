#pragma once
// The one-player practice window: set-up row, equation, answers, score board,
// sum clock, award strip, feedback line and the buttons that move a run on.
// Other windows reach its controls by these member names.
#include "platform/window.h"
#include <array>

class Window1 : public vx::WindowClass<Window1> {
public:
    static constexpr const char* kClassName = "Window1";

    // ---- Controls, in creation order ----
    vx::Canvas* Canvas1 = nullptr;
    vx::StaticText* StaticText6 = nullptr;    // "SELECT TYPE:"
    vx::StaticText* StaticText7 = nullptr;    // "Easy"
    vx::StaticText* StaticText8 = nullptr;    // "Average"
    vx::StaticText* StaticText9 = nullptr;    // "Challenging"
    vx::StaticText* StaticText10 = nullptr;   // "By Formula"
    vx::PushButton* ContinueButton = nullptr;
    vx::RadioButton* RadioButton1 = nullptr;
    vx::RadioButton* RadioButton2 = nullptr;
    vx::RadioButton* RadioButton3 = nullptr;
    vx::RadioButton* RadioButton4 = nullptr;
    vx::PushButton* OKButton = nullptr;
    vx::EditField* NameField = nullptr;
    vx::EditField* ClassField = nullptr;
    vx::EditField* DateField = nullptr;
    vx::EditField* Answer1 = nullptr;
    vx::EditField* Answer2 = nullptr;
    std::array<vx::ImageWell*, 7> ImageWell1{}; // award strip, members 1 to 6
    vx::PushButton* HelpButton = nullptr;
    vx::StaticText* ScoreText = nullptr;
    vx::Timer* Timer1 = nullptr;
    vx::StaticText* TimerText = nullptr;
    vx::StaticText* RorWStaticText = nullptr;  // feedback line
    vx::PushButton* QuitButton = nullptr;
    vx::PushButton* PrintButton = nullptr;
    vx::PushButton* InfoButton = nullptr;
    vx::PushButton* StartButton = nullptr;     // "Practise Now"
    vx::StaticText* StaticText4 = nullptr;     // "Solve"
    vx::RectangleControl* Rectangle1 = nullptr; // set-up hint box
    vx::StaticText* StaticText1 = nullptr;     // its text
    vx::StaticText* StaticText5 = nullptr;
    vx::RectangleControl* Rectangle3 = nullptr; // equation number box
    vx::StaticText* EquationNumber = nullptr;
    vx::StaticText* StaticText11 = nullptr;
    vx::StaticText* StaticText35 = nullptr;
    vx::StaticText* StaticText13 = nullptr;
    vx::StaticText* StaticText12 = nullptr;
    vx::StaticText* StaticText14 = nullptr;
    vx::StaticText* StaticText15 = nullptr;
    vx::StaticText* StaticText16 = nullptr;
    vx::StaticText* StaticText17 = nullptr;
    vx::RadioButton* RadioButton5 = nullptr;
    vx::StaticText* StaticText18 = nullptr;   // "Sums By User"
    vx::PopupMenu* PopupMenu1 = nullptr;      // method code = its list index
    vx::EditField* EditField5 = nullptr;      // user equation: a
    vx::EditField* EditField2 = nullptr;      // the letter
    vx::EditField* EditField6 = nullptr;      // b
    vx::EditField* EditField1 = nullptr;      // c
    vx::StaticText* StaticText22 = nullptr;
    vx::StaticText* StaticText23 = nullptr;
    vx::StaticText* StaticText21 = nullptr;
    vx::PushButton* EqButton = nullptr;
    vx::PushButton* GuideButton = nullptr;
    vx::StaticText* StaticText24 = nullptr;
    vx::StaticText* StaticText19 = nullptr;
    vx::PushButton* PushButton1 = nullptr;    // "2 Players"

    // ---- Window events ----
    void Event_Open();
    void Event_Activate();
    void Event_Deactivate();
    bool Event_CancelClose(bool appQuitting);

    // ---- Set-up row ----
    void NameField_TextChange();
    void DateField_Open();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton1_MouseEnter();
    void RadioButton2_MouseEnter();
    void RadioButton3_MouseEnter();
    void RadioButton4_MouseEnter();
    void RadioButton5_MouseEnter();
    void RadioButton1_MouseExit();
    void RadioButton2_MouseExit();
    void RadioButton3_MouseExit();
    void RadioButton4_MouseExit();
    void RadioButton5_MouseExit();
    void StartButton_MouseEnter();
    void StartButton_MouseExit();
    void PushButton1_MouseEnter();
    void PushButton1_MouseExit();
    void InfoButton_Action();
    void PushButton1_Action();
    void PopupMenu1_Change();

    // ---- Practice drill ----
    void StartButton_Action();
    void OKButton_Action();
    void ContinueButton_Action();
    void Canvas1_Paint(vx::Graphics& g);
    void Timer1_Action();
    void Answer1_GotFocus();
    void Answer2_GotFocus();
    bool Answer1_KeyDown(const QString& key);
    bool Answer2_KeyDown(const QString& key);

    // ---- Sums keyed in by the pupil ----
    void EqButton_Action();
    void EditField5_LostFocus();
    void EditField5_TextChange();
    bool EditField5_KeyDown(const QString& key);
    void EditField2_GotFocus();
    void EditField2_LostFocus();
    void EditField2_TextChange();
    bool EditField2_KeyDown(const QString& key);
    void EditField6_GotFocus();
    void EditField6_LostFocus();
    void EditField6_TextChange();
    bool EditField6_KeyDown(const QString& key);
    void EditField1_GotFocus();
    void EditField1_LostFocus();
    void EditField1_TextChange();
    bool EditField1_KeyDown(const QString& key);

    // ---- Report, help, guides, quitting ----
    void PrintButton_Action();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();
    void HelpButton_Action();
    void GuideButton_Action();
    void QuitButton_Action();
    // Class name of the worked-example page for a help-page code.
    static const char* helpPageFor(int code);

protected:
    void createWindow() override;

private:
    void bindEvents();
    // Type of sums by level code 1 to 5: its radio button and its label.
    vx::RadioButton* typeRadio(int level) const;
    vx::StaticText* typeLabel(int level) const;
    void chooseType(int level);
    void hoverType(int level);
    void leaveType(int level);
    void boldOnly(int level); // 0: all plain
    void showHintBox(bool shown);
};
