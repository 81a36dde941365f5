// The practice report: printing a run.
#include "app/window1.h"

void Window1::PrintButton_Action() {}
void Window1::PrintButton_MouseEnter() {}
void Window1::PrintButton_MouseExit() {}
