#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include <cmath>

namespace {

double rnd() { return vx::services().rnd(); }

// Draws the factor constants d1 and e1 from 1 to k + 1 until accept() holds.
// The ends of the range come half as often as the values between.
template <typename Accept>
void drawFactorConstants(Module1_t& m, int k, Accept accept)
{
    do {
        m.d = rnd() * k + 1;
        m.d1 = vx::Round(m.d);
        m.e = rnd() * k + 1;
        m.e1 = int(vx::Round(m.e));
        vx::services().backgroundTask();
    } while (!accept());
}

bool divisibleBy(double value, int divisor) { return std::fmod(value, divisor) == 0; }

void setFactorLetters(Module1_t& m, int aa, int ab)
{
    m.A[m.N] = aa * ab;
    m.Aa[m.N] = aa;
    m.Ab[m.N] = ab;
}

// Divides a, b and c by each listed divisor that divides all three, each tried once.
void divideCommonFactors(int& a, int& b, int& c)
{
    for (int q : {19, 17, 13, 11, 9, 7, 5, 3, 2}) {
        if (a % q == 0 && b % q == 0 && c % q == 0) {
            a /= q;
            b /= q;
            c /= q;
        }
    }
}

// A whole number from 1 to 100, negated when a fresh draw is below pNegative.
int drawCoefficient(Module1_t& m, double& store, double pNegative)
{
    store = rnd() * 99 + 1;
    int value = int(vx::Round(store));
    m.d = rnd();
    if (m.d < pNegative) value = -value;
    return value;
}

} // namespace

void Module1_t::Level1Sums()
{
    setFactorLetters(*this, 1, 1);
    const auto product = [this] { return d1 * e1; };
    if (N < 4)
        drawFactorConstants(*this, 9, [&] { return product() <= 30; });
    else if (score1 < 50)
        drawFactorConstants(*this, 19, [&] { return product() <= 60; });
    else
        drawFactorConstants(*this, 29, [&] { return product() <= 81; });
}

void Module1_t::Level2Sums()
{
    d = rnd();
    const int a = d < 0.5 ? 1 : d > 0.7 ? 2 : 3;
    setFactorLetters(*this, 1, a);

    const auto p = [&] { return a * d1 * e1; };
    if (N < 4) {
        drawFactorConstants(*this, 19, [&] { return p() <= 60; });
    } else if (score1 < 50) {
        drawFactorConstants(*this, 29, [&] { return p() <= 100; });
    } else {
        // A sum whose coefficients all share the factor a may be larger: it divides through.
        const auto dividesThrough = [&] {
            const double b0 = a * d1 + e1;
            return divisibleBy(b0, a) && divisibleBy(d1 * e1, a);
        };
        drawFactorConstants(*this, 39, [&] {
            return (a == 2 && p() <= 200 && dividesThrough())
                || (a == 3 && p() <= 300 && dividesThrough())
                || p() <= 100;
        });
    }
}

void Module1_t::Level3Sums()
{
    d = rnd();
    if (d < 0.2) {
        setFactorLetters(*this, 1, 5);
    } else if (d < 0.5) {
        setFactorLetters(*this, 1, 3);
    } else if (d < 0.7) {
        j = rnd(); // 4 is split into 2·2 half of the time
        if (j < 0.5) setFactorLetters(*this, 2, 2);
        else setFactorLetters(*this, 1, 4);
    } else if (d < 0.9) {
        j = rnd();
        if (j < 0.5) setFactorLetters(*this, 2, 3);
        else setFactorLetters(*this, 1, 6);
    } else {
        setFactorLetters(*this, 1, 7);
    }

    if (score1 < 50)
        drawFactorConstants(*this, 19, [this] { return Ab[N] * d1 * e1 <= 80; });
    else
        drawFactorConstants(*this, 29, [this] { return d1 * e1 <= 121; });
}

void Module1_t::Level4Sums()
{
    qint64 D = 0;
    do {
        int a = drawCoefficient(*this, d, 0.1);
        int b = drawCoefficient(*this, e, 0.4);
        int c = drawCoefficient(*this, j, 0.4);
        divideCommonFactors(a, b, c);
        A[N] = a;
        B[N] = b;
        C[N] = c;
        D = qint64(b) * b - 4 * qint64(a) * c;
        if (D >= 0) {
            const double root = std::sqrt(double(D));
            Ans1[N] = (-b + root) / (2.0 * a);
            Ans2[N] = (-b - root) / (2.0 * a);
        }
        vx::services().backgroundTask();
    } while (D < 0);
}
