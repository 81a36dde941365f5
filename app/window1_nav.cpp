// The practice window's ways to the other windows: two players, the help
// pages and lessons, and the guides; with the help-page code they go by.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "engine/sumrules.h"

namespace {

int methodCode() { return Window1::instance()->PopupMenu1->listIndex(); }

} // namespace

void Window1::PushButton1_Action()
{
    Module1.Name = NameField->text();
    Module1.DateS = DateField->text();
    switch (Module1.Level) {
    case 1: Module1.L = QStringLiteral("Easy"); break;
    case 2: Module1.L = QStringLiteral("Average"); break;
    case 3: Module1.L = QStringLiteral("Challenging"); break;
    case 4: Module1.L = QStringLiteral("By Formulas"); break;
    default: break;
    }
    // Never leave the pupil without a window: hide only once the contest shows.
    if (vx::showWindowNamed(QStringLiteral("Window2"))) Hide();
}

void Window1::PopupMenu1_Change()
{
    const int n = Module1.N;
    if (n <= 0) return;
    if (Module1.Level != 5) Module1.SimplerEq();
    // No kind fits a keyed row still being entered: its code stays.
    if (const int code = sumrules::helpPageCode(n, methodCode())) Module1.w = code;
}

void Window1::HelpButton_Action()
{
    const bool shown = vx::showWindowNamed(sumrules::helpPageWindow(Module1.w, methodCode())) != nullptr;
    // Help counts against the sum only when a page was there to help.
    if (Module1.N != 0) {
        if (shown) Module1.HelpUse = 1;
    } else {
        Module1.Helpmarks = 0;
    }
}

void Window1::GuideButton_Action()
{
    const int n = Module1.N;
    Module1.Factor1.clear();
    Module1.Factor2.clear();
    if (Module1.Level != 5) Module1.SimplerEq();
    const int m = methodCode();
    if (m != 2 && sumrules::simplifiedFactorable()) Module1.GenerateFactors();
    vx::showWindowNamed(sumrules::guideWindow(n, Module1.Level, m));
}
