#pragma once
// Question 1 as a maker of sums leaves it, for tests of the windows that read it.
#include "engine/module1.h"
#include <QString>

namespace vx::test {

inline void setQuestion(int level, int a, int b, int c, double r1, double r2, const char* eq)
{
    Module1.Level = level;
    Module1.N = 1;
    Module1.A[1] = a;
    Module1.B[1] = b;
    Module1.C[1] = c;
    Module1.Ans1[1] = r1;
    Module1.Ans2[1] = r2;
    Module1.Eq[1] = QString::fromUtf8(eq);
    Module1.V[1] = QStringLiteral("x");
}

} // namespace vx::test
