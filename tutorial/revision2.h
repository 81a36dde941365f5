#pragma once
// Lesson 2 of the tutorial: trial factors of x² + 8x - 20 = 0. The pupil picks
// a factor pair of -20, works both cross-multiplication diagrams by pointing,
// has the Check pad judge the pair and uncovers the solution.
#include "platform/window.h"
#include "tutorial/lesson.h"
#include "tutorial/trialfactors.h"

class Revision2 : public vx::WindowClass<Revision2> {
public:
    static constexpr const char* kClassName = "Revision2";

    vx::RadioButton* RadioButton1 = nullptr;
    vx::RadioButton* RadioButton2 = nullptr;
    vx::RadioButton* RadioButton3 = nullptr;

    // The factor pairs, the cells and the Check pad.
    vx::lesson::TrialFactorChecker tf;

    Revision2();
    // Option k (0 to 2): loads its pair into both diagrams.
    void choose(int k);
    static const vx::lesson::RevealChain& solution();

protected:
    void createWindow() override;
};
