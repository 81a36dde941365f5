// Reading a typed number (Val, IsNumber) and writing it back (Str).
#include "fuzz/support.h"
#include "platform/numtext.h"
#include <cmath>

using vx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::fuzz::setUp();
    const QString text = vx::fuzz::typedText(data, size);
    const double v = vx::Val(text); // any text reads as something, without a crash
    if (!vx::IsNumber(text)) return 0;
    check(std::isfinite(v), "what IsNumber accepts reads as a finite number", text);
    check(vx::Val(QStringLiteral(" ") + text) == v, "leading blanks change nothing", text);
    const QString written = vx::Str(v);
    // A plain number text: no exponent, "INF" or "nan", and zero never signed.
    check(vx::IsNumber(written), "a number is written as a plain number text", written);
    const double back = vx::Val(written);
    check(back != 0 || written == QLatin1String("0"), "zero is written \"0\"", written);
    // Fifteen significant digits: the same number, and written again the same way.
    check(std::fabs(back - v) <= 1e-14 * std::fabs(v), "a written number reads back as the same number", text);
    check(vx::Str(back) == written, "a written number writes back to the same text", written);
    return 0;
}
