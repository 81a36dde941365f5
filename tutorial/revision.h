#pragma once
// Lesson 1 of the tutorial: the zero-product property, uncovered section by
// section with three Continue buttons and explained by five hint markers.
#include "platform/window.h"
#include "tutorial/lesson.h"

class Revision : public vx::WindowClass<Revision> {
public:
    static constexpr const char* kClassName = "Revision";

    vx::PushButton* PushButton4 = nullptr; // section 1's Continue
    vx::PushButton* PushButton1 = nullptr; // section 2's Continue
    vx::PushButton* PushButton2 = nullptr; // section 3's Continue
    vx::StaticText* StaticText28 = nullptr; // instruction line

    static const vx::lesson::RevealChain& PushButton4Chain();
    static const vx::lesson::RevealChain& PushButton1Chain();
    static const vx::lesson::RevealChain& PushButton2Chain();

protected:
    void createWindow() override;
};
