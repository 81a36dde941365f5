#pragma once
// Lesson 4 of the tutorial: trial factors of 6x² - 11x - 10 = 0, where the
// coefficient of x² has two factor pairs. The pupil chooses in two stages:
// a factor pair of 6 (the first column), then one of -10 (the second column).
#include "platform/window.h"
#include "tutorial/lesson.h"
#include "tutorial/trialfactors.h"

class Revision4 : public vx::WindowClass<Revision4> {
public:
    static constexpr const char* kClassName = "Revision4";

    vx::RadioButton* RadioButton5 = nullptr; // "1 x 6"
    vx::RadioButton* RadioButton6 = nullptr; // "2 x 3"
    vx::RadioButton* RadioButton1 = nullptr;
    vx::RadioButton* RadioButton2 = nullptr;
    vx::RadioButton* RadioButton3 = nullptr;
    vx::RadioButton* RadioButton4 = nullptr;

    vx::lesson::TrialFactorChecker tf;

    Revision4();
    // Stage 1: factor pair k of 6 (0: 1 x 6, 1: 2 x 3).
    void chooseFactorsOf6(int k);
    // Stage 2: factor pair k (0 to 3) of -10, with the products of the stage-1 choice.
    void chooseFactorsOf10(int k);
    static const vx::lesson::RevealChain& solution();

protected:
    void createWindow() override;
};
