// The text of a generated equation, where its raised "2" goes, and the kind
// of equation the help pages go by.
#include "practice/drill.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"

namespace {

const QString XTwo = QStringLiteral("x  "); // the blanks leave room for the raised "2"
const QString EqualsZero = QStringLiteral(" = 0");

enum class Form { Standard, ConstantRight, Reversed };

} // namespace

void drill::composeEquation(int methodCode)
{
    Module1_t& m = Module1;
    const int n = m.N;
    const int a = m.A[n], b = m.B[n], c = m.C[n];
    const QString as = vx::Str(a);

    m.Bs = b > 0 ? QStringLiteral(" +") + vx::Str(b) : QStringLiteral(" ") + vx::Str(b);
    if (b == 1) m.Bs = QStringLiteral(" +");
    if (b == -1) m.Bs = QStringLiteral(" -");
    m.Cs = c > 0 ? QStringLiteral(" +") + vx::Str(c) : QStringLiteral(" ") + vx::Str(c);

    // Every a other than 1 takes its form draw, whichever form it then gets.
    const double r = a != 1 ? vx::services().rnd() : 0;
    const bool equalRoots = m.Ans1[n] == m.Ans2[n];

    Form form = Form::Standard;
    QString& eq = m.Eq[n];
    if (a == 1 && b != 0) {
        eq = XTwo + m.Bs + QStringLiteral("x") + m.Cs + EqualsZero;
        m.dp1str[n] = QStringLiteral("x");
        m.w = equalRoots ? 25 : c > 0 ? 1 : 2;
    } else if (a == 1) {
        eq = XTwo + m.Cs + EqualsZero;
        m.dp1str[n] = QStringLiteral("x");
        m.w = 3;
    } else if (equalRoots) {
        eq = as + XTwo + m.Bs + QStringLiteral("x") + m.Cs + EqualsZero;
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = 26;
    } else if (b == 0) {
        eq = as + XTwo + m.Cs + EqualsZero;
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = 7;
    } else if (c < 0 && r > 0.8 && n > 8 && a > 0) {
        form = Form::ConstantRight;
        eq = as + XTwo + m.Bs + QStringLiteral("x = ") + vx::Str(-c);
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = 4;
    } else if (a < 0) {
        form = Form::Reversed;
        // A negative constant in front keeps its sign, so the text shows the stored equation.
        const QString constant = c > 0 ? vx::Str(c) : QString(QChar(vx::EnDash)) + vx::Str(-c);
        const QString squared = a == -1 ? QStringLiteral("-x  ") : as + XTwo;
        eq = vx::spaceJoinedSigns(constant + m.Bs + QStringLiteral("x ") + squared + EqualsZero);
        m.dp1str[n] = eq.left(eq.size() - 6); // without the two blanks and " = 0"
        m.w = 8;
    } else {
        eq = as + XTwo + m.Bs + QStringLiteral("x") + m.Cs + EqualsZero;
        m.dp1str[n] = as + QStringLiteral("x");
        m.w = c > 1 ? 5 : 6;
    }
    m.dist1[n] = vx::dist1For(m.dp1str[n]);

    if (m.Level == 4 || methodCode == 2) m.w = form == Form::ConstantRight ? 10 : form == Form::Reversed ? 11 : 9;

    m.V[n] = QStringLiteral("x");
    if (form != Form::Reversed && a > 0) eq = vx::spaceJoinedSigns(eq);
}
