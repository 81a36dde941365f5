// Sums keyed in by the pupil: the entry row and accepting an equation.
#include "app/window1.h"

void Window1::EqButton_Action() {}
void Window1::EditField5_LostFocus() {}
void Window1::EditField5_TextChange() {}
bool Window1::EditField5_KeyDown(const QString&) { return false; }
void Window1::EditField2_GotFocus() {}
void Window1::EditField2_LostFocus() {}
void Window1::EditField2_TextChange() {}
bool Window1::EditField2_KeyDown(const QString&) { return false; }
void Window1::EditField6_GotFocus() {}
void Window1::EditField6_LostFocus() {}
void Window1::EditField6_TextChange() {}
bool Window1::EditField6_KeyDown(const QString&) { return false; }
void Window1::EditField1_GotFocus() {}
void Window1::EditField1_LostFocus() {}
void Window1::EditField1_TextChange() {}
bool Window1::EditField1_KeyDown(const QString&) { return false; }
