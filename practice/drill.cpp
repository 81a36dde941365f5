// The practice drill: starting, showing and marking sums, and the sum clock.
#include "app/window1.h"

void Window1::StartButton_Action() {}
void Window1::OKButton_Action() {}
void Window1::ContinueButton_Action() {}
void Window1::Canvas1_Paint(vx::Graphics&) {}
void Window1::Timer1_Action() {}
void Window1::Answer1_GotFocus() {}
void Window1::Answer2_GotFocus() {}
bool Window1::Answer1_KeyDown(const QString&) { return false; }
bool Window1::Answer2_KeyDown(const QString&) { return false; }
