/*
 * Splits the current quadratic Ac, Bc, Cc into two linear factors for sum N and stores them as
 * text in Factor1 and Factor2. Each factor is reduced by the common divisor of its letter
 * coefficient and its constant.
 */
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include <cmath>
#include <numeric>

namespace {

// Brings coefficient·x + constant to lowest terms; the coefficient stays positive.
void reduceFactor(double& coefficient, double& constant)
{
    const qint64 n = std::gcd(qint64(coefficient), qint64(constant));
    if (n > 1) {
        coefficient /= n;
        constant /= n;
    }
}

QString letterTerm(double coefficient, const QString& v)
{
    return coefficient == 1 ? v : vx::Str(coefficient) + v;
}

} // namespace

void Module1_t::GenerateFactors()
{
    const double root = std::sqrt(Bc * Bc - 4 * Ac * Cc);

    double aa = Ac;
    // Example: Ac 2, Bc 5, Cc 2 gives root 3 and d1 4; reducing 2 and 4 gives "x+2". ex1 is 1,
    // which gives "2x+1".
    d1 = (Bc + root) / 2;
    reduceFactor(aa, d1);
    Aa[N] = int(aa);

    Abx = Ac;
    ex1 = (Bc - root) / 2;
    reduceFactor(Abx, ex1);

    const QString v = V[N];
    Aas = letterTerm(Aa[N], v);
    Abst = letterTerm(Abx, v);
    ds = vx::signedText(d1);
    es = vx::signedText(ex1);
    Factor1 = Aas + ds;
    // A double root gives two alike factors.
    Factor2 = (Abx == Aa[N] && ex1 == d1) ? Factor1 : Abst + es;
}
