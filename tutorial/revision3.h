#pragma once
// Lesson 3 of the tutorial: trial factors of 5x² - 13x - 6 = 0, where the
// first column is fixed as x over 5x and the pupil picks one of four factor
// pairs of -6 (written either way round).
#include "platform/window.h"
#include "tutorial/lesson.h"
#include "tutorial/trialfactors.h"

class Revision3 : public vx::WindowClass<Revision3> {
public:
    static constexpr const char* kClassName = "Revision3";

    vx::RadioButton* RadioButton1 = nullptr;
    vx::RadioButton* RadioButton2 = nullptr;
    vx::RadioButton* RadioButton3 = nullptr;
    vx::RadioButton* RadioButton4 = nullptr;

    vx::lesson::TrialFactorChecker tf;

    Revision3();
    // Option k (0 to 3): loads its pair into both diagrams.
    void choose(int k);
    static const vx::lesson::RevealChain& solution();

protected:
    void createWindow() override;

private:
    void orderNote();
};
