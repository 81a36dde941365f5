#pragma once
// Lesson 5 of the tutorial: guided factorisation practice. The lesson makes its
// own sums (x + d)(a·x + e), a = 1, 2 or 5, up to 50 per opening, and takes the
// pupil through three checked stages each: the cross-method grid (the shared
// grid checker), the two factors in brackets, and the two roots.
#include "engine/gridcheck.h"
#include "guides/gridview.h"
#include "platform/window.h"
#include "tutorial/revision5rules.h"
#include <array>

class Revision5 : public vx::WindowClass<Revision5> {
public:
    static constexpr const char* kClassName = "Revision5";

    // The current sum (its draws, constants, texts and roots) and its number.
    vx::lesson5::Sum sum;
    int N1 = 0;
    // The opening's sums: left sides and factors, by sum number (0 unused).
    std::array<QString, vx::lesson5::kMostSums + 1> Q1, An1, An2;
    int Flag1 = 0;
    // The grid step: its press count co, its acceptance flag cx1 and working values.
    vx::grid::GridCheck grid;
    int co1 = 0, co2 = 0; // factor presses with input; factors accepted or corrected
    int co3 = 0, co4 = 0; // root presses with both filled; root step ended
    double Ansr1 = 0, Ansr2 = 0; // roots of the factors as they stand in EditField5 and EditField6
    QString x1a, x2a;

    vx::EditField *EditField1 = nullptr, *EditField2 = nullptr, *EditField3 = nullptr, *EditField4 = nullptr,
                  *EditField5 = nullptr, *EditField6 = nullptr, *EditField8 = nullptr, *EditField9 = nullptr;
    vx::PushButton *PushButton1 = nullptr, *PushButton2 = nullptr, *PushButton3 = nullptr, *PushButton4 = nullptr;
    vx::StaticText *StaticText4 = nullptr, *StaticText5 = nullptr, *StaticText6 = nullptr, *StaticText8 = nullptr,
                   *StaticText9 = nullptr, *StaticText10 = nullptr, *StaticText11 = nullptr, *StaticText12 = nullptr,
                   *StaticText13 = nullptr, *StaticText14 = nullptr, *StaticText15 = nullptr, *StaticText17 = nullptr,
                   *StaticText18 = nullptr, *StaticText19 = nullptr, *StaticText20 = nullptr, *StaticText21 = nullptr,
                   *StaticText22 = nullptr, *StaticText24 = nullptr, *StaticText25 = nullptr, *StaticText26 = nullptr,
                   *StaticText28 = nullptr, *StaticText29 = nullptr, *StaticText30 = nullptr, *StaticText31 = nullptr,
                   *StaticText32 = nullptr, *StaticText35 = nullptr, *StaticText36 = nullptr, *StaticText39 = nullptr,
                   *StaticText41 = nullptr, *StaticText43 = nullptr;

    void Event_Open();
    void NextButton_Action();
    void PushButton1_Action(); // Start: the next sum
    void PushButton2_Action(); // the grid check
    void PushButton3_Action(); // the factor step
    void PushButton4_Action(); // the root step, then New Sum
    void EditField1_GotFocus();
    void EditField5_GotFocus();
    void EditField8_GotFocus();
    void StaticText24_MouseEnter();
    void StaticText24_MouseExit();

    // Help text of a live label for the sum on the screen.
    QString liveHelp(const vx::StaticText* label) const;

protected:
    void createWindow() override;

private:
    void configureGrid();
    bool keyDown(vx::EditField* f, const QString& key, const QString& admitted);
    void settle(vx::EditField* f, vx::guide1::Edit (*rule)(vx::guide1::Edit));
    void gridChanged(vx::EditField* f, vx::grid::Field which);
    void hover(vx::StaticText* label, bool entering);
    void setExpectedRoots();
    void checkRoots();
    void newSum();
};
