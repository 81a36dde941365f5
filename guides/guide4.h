#pragma once
// The square-root guide: leads the pupil through a sum without an x term,
// a·x² + c = 0, by one or both of two methods, and hands the roots back to
// the practice window.
//   Method 1, square roots: the constant moved over, the divisor (left out
//   when a is 1), x = ±√(−c ÷ a) and both roots.
//   Method 2, difference of two squares: rearrange (only when a common factor
//   divides out), the two terms as squares, the two factors, the two roots.
// Which method is offered, and its progress, is which rows show and which
// fields are read-only.
//   guide4.cpp          layout, opening, equation lines, exit and Do By Formula
//   guide4_fields.cpp   every entry field's keys, text rule and focus prompt
//   guide4_method1.cpp  constant, divisor and root steps
//   guide4_method2.cpp  rearrange, square terms, factors and roots
#include "guides/stepcheck.h"
#include "platform/window.h"
#include <utility>
#include <vector>

class Guide4 : public vx::WindowClass<Guide4> {
public:
    static constexpr const char* kClassName = "Guide4";

    // Worked out once by the opening.
    double De = 0;       // x² = −C ÷ A
    QString DeterS;      // De as written under the root sign
    double SpA1 = 0;     // √De
    QString SpA1s;       // the positive root as expected
    QString SpA2s;       // the negative root as expected
    int HL = 0;          // width of DeterS: the root bar's length

    // ---- Header band ----
    vx::StaticText* StaticText10 = nullptr;
    vx::StaticText* StaticText4 = nullptr;   // "Difference of Two Squares"
    vx::StaticText* StaticText30 = nullptr;  // the identity
    vx::StaticText* StaticText38 = nullptr;
    vx::StaticText* StaticText37 = nullptr;
    // ---- Frame ----
    vx::PushButton* PushButton5 = nullptr;   // Do By Formula
    vx::StaticText* StaticText13 = nullptr;  // feedback line
    vx::StaticText* Warning = nullptr;
    vx::PushButton* CButton = nullptr;
    // ---- Method 1: Solve line and label ----
    vx::StaticText* StaticText43 = nullptr;
    vx::Canvas* Canvas2 = nullptr;
    vx::StaticText* StaticText9 = nullptr;   // "Method 1:"
    // ---- Method 1: constant row ----
    vx::StaticText* StaticText40 = nullptr;  // ax
    vx::StaticText* StaticText24 = nullptr;
    vx::StaticText* StaticText16 = nullptr;
    vx::EditField* EditField3 = nullptr;
    vx::PushButton* PushButton1 = nullptr;
    // ---- Method 1: divisor row ----
    vx::StaticText* StaticText19 = nullptr;  // x
    vx::StaticText* StaticText26 = nullptr;
    vx::StaticText* StaticText27 = nullptr;
    vx::StaticText* StaticText45 = nullptr;  // the division
    vx::EditField* EditField5 = nullptr;
    vx::PushButton* PushButton2 = nullptr;
    // ---- Method 1: square-root line and answer row ----
    vx::StaticText* StaticText28 = nullptr;  // "x "
    vx::StaticText* StaticText34 = nullptr;
    vx::StaticText* StaticText32 = nullptr;  // ±√
    vx::StaticText* StaticText31 = nullptr;  // DeterS
    vx::LineControl* Line1 = nullptr;        // the bar over it
    vx::StaticText* StaticText33 = nullptr;  // "x "
    vx::StaticText* StaticText29 = nullptr;
    vx::EditField* EditField4 = nullptr;     // positive root
    vx::StaticText* StaticText35 = nullptr;  // "or"
    vx::EditField* EditField6 = nullptr;     // negative root
    vx::StaticText* StaticText36 = nullptr;  // "(Answer)"
    vx::PushButton* PushButton6 = nullptr;
    // ---- Method 2: Solve line and label ----
    vx::StaticText* StaticText47 = nullptr;
    vx::Canvas* Canvas3 = nullptr;
    vx::StaticText* StaticText3 = nullptr;   // "Method 2:"
    // ---- Method 2: rearrange row ----
    vx::EditField* EditField9 = nullptr;
    vx::StaticText* StaticText39 = nullptr;  // "= 0"; the entry hint draws while it shows
    vx::Canvas* Canvas1 = nullptr;           // entry hint
    vx::Canvas* Canvas4 = nullptr;           // the simplified equation, once right
    vx::PushButton* PushButton7 = nullptr;
    // ---- Method 2: square-terms row ----
    vx::StaticText* StaticText18 = nullptr;
    vx::EditField* EditField12 = nullptr;
    vx::StaticText* StaticText21 = nullptr;
    vx::StaticText* StaticText41 = nullptr;
    vx::EditField* EditField13 = nullptr;
    vx::StaticText* StaticText22 = nullptr;
    vx::StaticText* StaticText17 = nullptr;
    vx::PushButton* PushButton3 = nullptr;
    // ---- Method 2: factor row ----
    vx::StaticText* StaticText23 = nullptr;
    vx::EditField* EditField1 = nullptr;
    vx::StaticText* StaticText46 = nullptr;
    vx::EditField* EditField10 = nullptr;
    vx::StaticText* StaticText25 = nullptr;
    vx::PushButton* PushButton4 = nullptr;
    // ---- Method 2: either-or line and root row ----
    vx::StaticText* StaticText7 = nullptr;   // first factor
    vx::StaticText* StaticText8 = nullptr;
    vx::StaticText* StaticText14 = nullptr;  // "or"
    vx::StaticText* StaticText15 = nullptr;  // second factor
    vx::StaticText* StaticText2 = nullptr;
    vx::StaticText* StaticText12 = nullptr;  // "Either"
    vx::StaticText* StaticText11 = nullptr;  // "x ="
    vx::EditField* EditField2 = nullptr;
    vx::StaticText* StaticText5 = nullptr;   // "or"
    vx::EditField* EditField7 = nullptr;
    vx::StaticText* StaticText20 = nullptr;  // "(Answer)"
    vx::PushButton* PushButton8 = nullptr;

    void Event_Open();
    void PushButton5_Open();
    void Canvas2_Paint(vx::Graphics& g);
    void Canvas3_Paint(vx::Graphics& g);
    void Canvas1_Paint(vx::Graphics& g);
    void CButton_Action();
    void PushButton5_Action();
    // Method 1
    void EditField3_GotFocus();
    void EditField5_GotFocus();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton6_Action();
    // Method 2
    void EditField9_GotFocus();
    void PushButton7_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void PushButton8_Action();

protected:
    void createWindow() override;

private:
    void letterLabel_Open(vx::StaticText* label, const QString& after);
    // The square-root line and the answer row, once x² stands alone.
    void rootRowReveal();
    // LostFocus of each method's first field once either method is done.
    void doneReminder();
    // KeyDown, TextChange and GotFocus of the entry fields, by their rule.
    bool field_KeyDown(vx::EditField* f, const QString& key);
    void field_TextChange(vx::EditField* f);
    void hintField_GotFocus(vx::EditField* f);
    void rootField_GotFocus(vx::EditField* f);
    // Both root steps: the two roots judged, marked, or handed back.
    void checkRoots(const std::vector<guide::Checked>& fields, vx::StaticText* answerLabel, vx::PushButton* ok);
    // Method 2's two roots, in the order the pupil wrote the factors.
    std::pair<QString, QString> factorRoots() const;
};
