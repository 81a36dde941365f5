#pragma once
// Lesson 7 of the tutorial: the formula for the roots of ax² + bx + c = 0,
// derived by completing the square in ten Continue steps, ending in a box.
#include "platform/window.h"
#include "tutorial/lesson.h"

class Revision7 : public vx::WindowClass<Revision7> {
public:
    static constexpr const char* kClassName = "Revision7";

    vx::PushButton* PushButton1 = nullptr; // Continue

    static const vx::lesson::RevealChain& PushButton1Chain();

protected:
    void createWindow() override;

private:
    // While the step-3 marker is pointed at, the coefficient halved and the
    // squares it becomes turn red.
    void StaticText98_Highlight(bool pointed);
};
