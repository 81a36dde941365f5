#pragma once
// Lesson 8 of the tutorial: the formula at work on 5x² + 2x - 5 = 0. Continue
// unfolds six stages; from the third on the pupil clicks each blue letter or
// "*" to see its value, and Continue waits until a stage's values are all out.
#include "platform/window.h"
#include "tutorial/lesson.h"

class Revision8 : public vx::WindowClass<Revision8> {
public:
    static constexpr const char* kClassName = "Revision8";

    vx::PushButton* PushButton1 = nullptr;  // Continue
    vx::StaticText* StaticText22 = nullptr; // instruction line

    // A value the pupil uncovers by clicking its letter or "*".
    struct Reveal {
        int label;
        const char* initial;
        const char* value;
        int stage;
    };
    static const std::vector<Reveal>& reveals();
    static const vx::lesson::RevealChain& PushButton1Chain();

protected:
    void createWindow() override;

private:
    vx::ControlDef revealLabel(int n, int l, int t, int w, int h);
    void reveal_MouseUp(const Reveal& r);
    bool stageRevealed(int stage) const;
    void PushButton1_MouseEnter();
    void PushButton1_MouseExit();
};
