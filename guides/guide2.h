#pragma once
// The formula guide: leads the pupil through the current sum by the quadratic
// formula, one row at a time, and hands the roots back to the practice window.
// Rows, top down: rearrange (only when the equation is not in simplest
// standard form), coefficients, substitution, evaluation, numerators, roots.
// Its progress is which rows show and which fields are read-only.
//   guide2.cpp        layout, opening, equation line, letter labels
//   guide2_steps.cpp  the step buttons, field filters, numerators, exit
#include "platform/window.h"

class Guide2 : public vx::WindowClass<Guide2> {
public:
    static constexpr const char* kClassName = "Guide2";

    // Wrong discriminant entries so far (drives the hints), and the
    // discriminant's text as the numerators show it.
    int Psst = 0;
    QString Dets;

    // ---- Rearrange row ----
    vx::EditField* EditField8 = nullptr;
    vx::StaticText* StaticText3 = nullptr;   // "= 0"
    vx::Canvas* Canvas4 = nullptr;           // entry hint
    vx::Canvas* Canvas3 = nullptr;           // the simplified equation, once right
    vx::PushButton* PushButton5 = nullptr;
    // ---- Coefficient row ----
    vx::StaticText* StaticText4 = nullptr;
    vx::EditField* EditField10 = nullptr;    // a
    vx::StaticText* StaticText5 = nullptr;
    vx::EditField* EditField1 = nullptr;     // b
    vx::StaticText* StaticText6 = nullptr;
    vx::EditField* EditField2 = nullptr;     // c
    vx::PushButton* PushButton4 = nullptr;
    // ---- Substitution row ----
    vx::StaticText* StaticText7 = nullptr;   // letter label
    vx::StaticText* StaticText17 = nullptr;
    vx::EditField* EditField6 = nullptr;     // b of −b
    vx::StaticText* StaticText20 = nullptr;
    vx::LineControl* Line4 = nullptr;
    vx::StaticText* StaticText14 = nullptr;
    vx::EditField* EditField5 = nullptr;     // b of b²
    vx::StaticText* StaticText15 = nullptr;
    vx::StaticText* StaticText18 = nullptr;
    vx::EditField* EditField4 = nullptr;     // a of 4ac
    vx::EditField* EditField3 = nullptr;     // c of 4ac
    vx::LineControl* Line3 = nullptr;
    vx::StaticText* StaticText8 = nullptr;
    vx::EditField* EditField7 = nullptr;     // a of 2a
    vx::PushButton* PushButton1 = nullptr;
    // ---- Evaluation row ----
    vx::StaticText* StaticText28 = nullptr;  // letter label
    vx::EditField* EditField9 = nullptr;     // −b
    vx::StaticText* StaticText9 = nullptr;
    vx::LineControl* Line8 = nullptr;        // root bar, fitted to the discriminant
    vx::EditField* EditField11 = nullptr;    // b² − 4ac
    vx::LineControl* Line7 = nullptr;
    vx::EditField* EditField12 = nullptr;    // 2a
    vx::PushButton* PushButton2 = nullptr;
    // ---- Numerator row ----
    vx::StaticText* StaticText32 = nullptr;  // letter label
    vx::Canvas* Canvas2 = nullptr;           // −b + √D
    vx::StaticText* StaticText38 = nullptr;  // 2a under it
    vx::StaticText* StaticText10 = nullptr;  // "or"
    vx::Canvas* Canvas5 = nullptr;           // −b − √D
    vx::StaticText* StaticText43 = nullptr;
    // ---- Root row ----
    vx::StaticText* StaticText11 = nullptr;  // letter label
    vx::EditField* EditField13 = nullptr;
    vx::StaticText* StaticText16 = nullptr;  // "or"
    vx::EditField* EditField14 = nullptr;
    vx::StaticText* StaticText12 = nullptr;  // "(Answer)"
    vx::PushButton* PushButton3 = nullptr;
    // ---- Message lines and exit ----
    vx::StaticText* StaticText13 = nullptr;  // feedback line
    vx::StaticText* Warning = nullptr;
    vx::PushButton* CButton = nullptr;

    void Event_Open();
    void Canvas1_Paint(vx::Graphics& g);
    void Canvas4_Paint(vx::Graphics& g);
    void Canvas2_Paint(vx::Graphics& g);
    void Canvas5_Paint(vx::Graphics& g);
    void PushButton5_Action();
    void PushButton4_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void CButton_Action();

protected:
    void createWindow() override;

private:
    // The letter labels read the sum's letter followed by "  =".
    void letterLabel_Open(vx::StaticText* label);
    // KeyDown and TextChange of every entry field, by its rule in the table.
    bool field_KeyDown(vx::EditField* f, const QString& key);
    void field_TextChange(vx::EditField* f);
    void drawNumerator(vx::Graphics& g, const QString& sign);
};
