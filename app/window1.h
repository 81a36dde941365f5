#pragma once
// The one-player practice window: set-up row, equation, answers, score board,
// sum clock, award strip, feedback line and the buttons that move a run on.
// Other windows reach its controls by these member names. Its handlers live
// in window1.cpp and the files named window1_*.cpp, grouped below by file.
#include "platform/window.h"
#include <array>

namespace keyed {
enum class Coefficient;
}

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
    vx::StaticText* StaticText15 = nullptr;
    vx::StaticText* StaticText16 = nullptr;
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

    // ---- Handlers (the table rows in window1.cpp attach them) ----
    // window1.cpp: opening, set-up row (name, date, type of sums, hint box)
    void Event_Open();
    void NameField_TextChange();
    void DateField_Open();
    void StartButton_MouseEnter();
    void PushButton1_MouseEnter();
    // practice/window1_drill.cpp: starting and continuing a sum, its canvas and clock
    void StartButton_Action();
    void ContinueButton_Action();
    void Canvas1_Paint(vx::Graphics& g);
    void Timer1_Action();
    // practice/window1_check.cpp: the answer key filter and marking a sum
    void OKButton_Action();
    // practice/window1_keyed.cpp: the row of a sum keyed in by the pupil
    void EqButton_Action();
    bool EditField2_KeyDown(const QString& key);
    void EditField2_TextChange();
    void EditField2_GotFocus();
    void EditField2_LostFocus();
    void EditField6_GotFocus();
    void EditField6_LostFocus();
    void EditField1_GotFocus();
    void EditField1_LostFocus();
    // app/window1_nav.cpp: two players, help pages and guides
    void PushButton1_Action();
    void PopupMenu1_Change();
    void HelpButton_Action();
    void GuideButton_Action();
    // app/window1_quit.cpp: Quit button and the close veto
    void QuitButton_Action();
    bool Event_CancelClose(bool appQuitting);
    // report/window1_print.cpp: printing the report
    void PrintButton_Action();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();

protected:
    void createWindow() override;

private:
    // Type of sums by level code 1 to 5: its radio button and its label.
    vx::RadioButton* typeRadio(int level) const;
    vx::StaticText* typeLabel(int level) const;
    void chooseType(int level);
    void hoverType(int level);
    void leaveType(int level);
    void boldOnly(int level); // 0: all plain
    void showHintBox(bool shown);
    // Answer fields (window1_check.cpp): digits, the separator, signs, blank
    // and the editing keys pass; true swallows the key.
    static bool refusedAnswerKey(const QString& key);
    // Coefficient fields a, b, c (window1_keyed.cpp): their shared key filter
    // (true swallows) and the normaliser run on every change of their text.
    bool coefficientKeyDown(vx::EditField* f, keyed::Coefficient field, const QString& key);
    void normaliseCoefficient(vx::EditField* f, keyed::Coefficient field);
};
