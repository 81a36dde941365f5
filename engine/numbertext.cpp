#include "engine/module1.h"
#include "platform/numtext.h"
#include <cmath>

QString Module1_t::TwoDecimalPlaces(double x)
{
    // Cut to whole thousandths toward zero; stays in double so large values are exact.
    double y = x * 1000;
    const bool positive = y > 0;
    y = positive ? std::floor(y) : std::ceil(y);
    // A last digit 5 becomes 9, so the formatter's rounding carries it away from
    // zero whatever its own rule for halves.
    if (std::fmod(y + 5, 10) == 0) y += positive ? 4 : -4;
    // "-#.00" with the whole part's 0 written: the form a pupil types ("0.33").
    return vx::Format(y / 1000, QStringLiteral("-0.00"));
}

namespace vx {

QString rootText(double r)
{
    return Round(r) == r ? Str(r) : Module1_t::TwoDecimalPlaces(r);
}

} // namespace vx
