#pragma once
// Lesson 6 of the tutorial: completing the square, on x² - 6x - 2 = 0 and then
// 3x² + 12x + 3 = 0, each uncovered line by line by its own Continue button.
#include "platform/window.h"
#include "tutorial/lesson.h"

class Revision6 : public vx::WindowClass<Revision6> {
public:
    static constexpr const char* kClassName = "Revision6";

    vx::PushButton* PushButton2 = nullptr; // the first example's Continue
    vx::PushButton* PushButton1 = nullptr; // the second example's Continue
    vx::PushButton* BackButton = nullptr;

    static const vx::lesson::RevealChain& PushButton2Chain();
    static const vx::lesson::RevealChain& PushButton1Chain();

protected:
    void createWindow() override;

private:
    void Event_Open();
};
