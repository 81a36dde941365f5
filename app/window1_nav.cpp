// The practice window's ways to the other windows: two players, the help
// pages and lessons, and the guides; with the help-page code they go by.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include <cmath>

namespace {

// Returns whether a window was shown (a class not in the program yet opens nothing).
bool showWindow(const char* className)
{
    return vx::showWindowNamed(QString::fromLatin1(className)) != nullptr;
}

bool sqrtWhole(double x)
{
    if (x < 0) return false;
    const double r = std::sqrt(x);
    return vx::Round(r) == r;
}

// b² − 4ac of the simplified equation is a perfect square.
bool discriminantSquare()
{
    return sqrtWhole(Module1.Bc * Module1.Bc - 4 * Module1.Ac * Module1.Cc);
}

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
    if (showWindow("Window2")) Hide();
}

void Window1::PopupMenu1_Change()
{
    const int n = Module1.N;
    if (n <= 0) return;
    if (Module1.Level != 5) Module1.SimplerEq();
    const int m = methodCode();
    const bool square = discriminantSquare();
    // A keyed equation still being entered has no text yet: its right side is empty.
    const bool constantOnRight = !vx::TextEq(vx::NthField(Module1.Eq[n], QStringLiteral("="), 2), QStringLiteral(" 0"));
    const int a = Module1.A[n], b = Module1.B[n], c = Module1.C[n];
    const bool doubleRoot = Module1.Ans1[n] == Module1.Ans2[n];

    if (b == 0 && m != 2 && !square) Module1.w = 85;
    else if (m == 2 || !square) Module1.w = constantOnRight ? 10 : a > 0 ? 9 : 11;
    else if (constantOnRight) Module1.w = 4;
    else if ((a == 1 || a == -1) && b == 0) Module1.w = 3;
    else if (a != 1 && b == 0) Module1.w = 7;
    else if (a == 1 && sqrtWhole(Module1.Cc) && doubleRoot) Module1.w = 25;
    else if (sqrtWhole(Module1.Ac) && sqrtWhole(Module1.Cc) && doubleRoot) Module1.w = 26;
    else if (a == 1 && c < 0) Module1.w = 2;
    else if (a == 1 && c > 0) Module1.w = 1;
    else if (a > 1 && c > 0) Module1.w = 5;
    else if (a > 1 && c < 0) Module1.w = 6;
    else if (a < 1) Module1.w = 8;
}

const char* Window1::helpPageFor(int code)
{
    switch (code) {
    case 1: return "HelpWindow1";
    case 2: return "HelpWindow2";
    case 25: return "HelpWindow2a";
    case 26: return "helpWindow2b";
    case 3: return "helpWindow3";
    case 4: return "HelpWindow4";
    case 5: return "HelpWindow5";
    case 6: return "HelpWindow6";
    case 7: return "HelpWindow7";
    case 8: return "HelpWindow8";
    case 85: return "HelpWindow8a";
    case 9: return "HelpWindow9";
    case 10: return "HelpWindow10";
    case 11: return "HelpWindow11";
    default: return "HelpWindow1";
    }
}

void Window1::HelpButton_Action()
{
    if (Module1.w == 0) showWindow(methodCode() == 2 ? "Revision6" : "Revision");
    else showWindow(helpPageFor(Module1.w));
    if (Module1.N != 0) Module1.HelpUse = 1;
    else Module1.Helpmarks = 0;
}

void Window1::GuideButton_Action()
{
    const int n = Module1.N;
    Module1.Factor1.clear();
    Module1.Factor2.clear();
    if (Module1.Level != 5) Module1.SimplerEq();
    const int m = methodCode();
    const bool square = discriminantSquare();
    if (m != 2 && square) Module1.GenerateFactors();

    if (Module1.Level == 4) showWindow("Guide2");
    else if (Module1.B[n] == 0 && m != 2) showWindow("Guide4");
    else if (m == 2 || !square) showWindow("Guide2");
    else if (sqrtWhole(Module1.Ac) && sqrtWhole(Module1.Cc) && Module1.Ans1[n] == Module1.Ans2[n]) showWindow("Guide3");
    else showWindow("Guide1");
}
