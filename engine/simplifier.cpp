#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include <cmath>
#include <numeric>

namespace {

// The factor to take out of a·x² + b·x + c: the greatest common divisor of
// the three (b left out when it is 0), and 1 when a or c is 0.
qint64 commonFactor(double a, double b, double c)
{
    if (a == 0 || c == 0) return 1;
    return std::gcd(std::gcd(qint64(a), qint64(b)), qint64(c));
}

// Text of the letter term's coefficient with its sign; a coefficient 1 is its sign alone.
QString letterCoefficientText(double b)
{
    if (b == 1) return QStringLiteral("+");
    if (b == -1) return QStringLiteral("-");
    if (b == 0) return QString();
    return vx::signedText(b);
}

} // namespace

void Module1_t::SimplerEq()
{
    Ac = A[N];
    Bc = B[N];
    Cc = C[N];

    Cf = 1;
    if (Ac < 1) {
        // Negated as doubles: a b of 0 becomes -0, which the guides may see.
        Cf = -1;
        Ac = -Ac;
        Bc = -Bc;
        Cc = -Cc;
    }

    const qint64 n = commonFactor(Ac, Bc, Cc);
    if (n > 1) {
        Cf *= int(n);
        Ac /= n;
        Bc /= n;
        Cc /= n;
    }

    Acs = Ac == 1 ? QString() : vx::Str(Ac);
    Bcs = letterCoefficientText(Bc);
    Ccs = vx::signedText(Cc);

    const QString v = V[N];
    const QString letterTerm = Bc != 0 ? Bcs + v : QString();
    Eq2 = vx::displaySigns(Acs + v + vx::RaisedTwoRoom + letterTerm + Ccs + QStringLiteral(" = 0"));
    EqLeft = vx::plainSigns(Acs + v + QStringLiteral("^2") + letterTerm + Ccs);

    dist2 = vx::dist2For(Acs + v);
}
