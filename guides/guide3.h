#pragma once
// The perfect-square guide: leads the pupil through a sum with one repeated
// root by the identities a² ± 2ab + b² = (a ± b)², one row at a time, and
// hands the root back to the practice window.
// Rows, top down: rearrange (only when the equation is not in simplest
// standard form), pattern ( a )² ± 2( a )( b ) + ( b )², the squared factor,
// the root. Its progress is which rows show and which fields are read-only.
//   guide3.cpp        layout, opening, equation line, exit and Other Methods
//   guide3_steps.cpp  the step buttons and the fields' filters
#include "platform/window.h"

class Guide3 : public vx::WindowClass<Guide3> {
public:
    static constexpr const char* kClassName = "Guide3";

    // Worked out once by the opening from the simplified sum.
    int Ar = 0;          // √Ac
    int Cr = 0;          // √Cc
    QString Ars;         // a of the pattern: the letter, with √Ac in front unless 1
    QString Crs;         // b of the pattern
    QString BSign;       // sign of the middle term
    QString Qu;          // the factor, spaced as the pupil's is rewritten
    double TheAns = 0;   // the repeated root
    QString StAns;       // its expected text

    // ---- Equation line ----
    vx::PushButton* PushButton5 = nullptr;   // Other Methods
    // ---- Rearrange row ----
    vx::EditField* EditField11 = nullptr;
    vx::StaticText* StaticText47 = nullptr;  // "= 0"; the entry hint draws while it shows
    vx::Canvas* Canvas5 = nullptr;           // entry hint
    vx::PushButton* PushButton3 = nullptr;
    vx::Canvas* Canvas3 = nullptr;           // the simplified equation, once right
    // ---- Pattern row ----
    vx::StaticText* StaticText8 = nullptr;   // brackets
    vx::EditField* EditField2 = nullptr;     // a
    vx::StaticText* StaticText11 = nullptr;
    vx::EditField* EditField3 = nullptr;     // sign
    vx::StaticText* StaticText5 = nullptr;
    vx::EditField* EditField4 = nullptr;     // a
    vx::EditField* EditField5 = nullptr;     // b
    vx::EditField* EditField6 = nullptr;     // b
    vx::StaticText* StaticText6 = nullptr;
    vx::StaticText* StaticText7 = nullptr;
    vx::PushButton* PushButton1 = nullptr;
    // ---- Factor row ----
    vx::StaticText* StaticText12 = nullptr;
    vx::EditField* EditField7 = nullptr;
    vx::StaticText* StaticText9 = nullptr;
    vx::StaticText* StaticText4 = nullptr;
    vx::PushButton* PushButton2 = nullptr;
    // ---- Factor line, term line, root row ----
    vx::StaticText* StaticText14 = nullptr;  // (factor) = 0
    vx::StaticText* StaticText15 = nullptr;  // 3x =
    vx::StaticText* StaticText16 = nullptr;  // -2
    vx::StaticText* StaticText2 = nullptr;   // x =
    vx::EditField* EditField1 = nullptr;
    vx::PushButton* PushButton7 = nullptr;
    vx::StaticText* StaticText19 = nullptr;  // "(Answer)"
    // ---- Message lines and exit ----
    vx::StaticText* StaticText13 = nullptr;  // feedback line
    vx::StaticText* Warning = nullptr;
    vx::PushButton* CButton = nullptr;

    void Event_Open();
    void Canvas1_Paint(vx::Graphics& g);
    void Canvas5_Paint(vx::Graphics& g);
    void CButton_Action();
    void PushButton5_Action();
    void PushButton3_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton7_Action();
    void EditField3_TextChange();
    void EditField3_GotFocus();
    void EditField7_GotFocus();

protected:
    void createWindow() override;

private:
    // Set while a step check runs: the focus it gives is no pupil's move, and
    // the focus prompts keep off its messages.
    bool checking_ = false;
    // The four labels of the letter read the sum's letter followed by " =".
    void letterLabel_Open(vx::StaticText* label);
    // KeyDown, TextChange and GotFocus of the entry fields, by their rule.
    bool field_KeyDown(vx::EditField* f, const QString& key);
    void field_TextChange(vx::EditField* f);
    void patternField_GotFocus(vx::EditField* f);
};

namespace perfectsquare {
// The a fields' text once their change rule has settled: the mark goes, a
// doubled or misplaced letter goes, a leading zero goes ("x3x" → "3x").
QString settledA(const QString& text, const QString& letter);
// The sign field's: a sign typed after another replaces it; empty is "+/-".
QString settledSign(const QString& text);
} // namespace perfectsquare
