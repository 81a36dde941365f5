// The answer check's reading of a typed answer against root texts.
#include "engine/module1.h"
#include "fuzz/support.h"
#include "platform/numtext.h"
#include "engine/sumrules.h"
#include <cmath>

using vx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::fuzz::setUp();
    Module1.DecPt = QStringLiteral(".");
    // The answer as the check takes it: blanks removed, then normalised.
    const QString typed = vx::fuzz::typedText(data, size).remove(QLatin1Char(' '));
    const QString y = sumrules::normalisedAnswer(typed);
    for (const char* r : {"0", "0.00", "3", "-2", "2.50", "-0.50", "12345", "-1.33", "0.05", "-0.01"}) {
        const QString root = QString::fromLatin1(r);
        const QString compared = sumrules::comparedText(y, root);
        if (!vx::TextEq(compared, root)) continue;
        check(!sumrules::noAnswer(typed), "an answer without a digit matches no root", typed);
        check(vx::IsNumber(y), "a malformed answer matches no root", typed);
        check(std::fabs(vx::Val(y) - vx::Val(root)) <= 0.005 + 1e-9, "a matching answer is the root to two decimals", typed);
    }
    if (vx::IsNumber(y)) {
        // A number is brought to a number text of the same value.
        const QString compared = sumrules::comparedText(y, QStringLiteral("0.00"));
        check(vx::IsNumber(compared) || compared == y, "a number answer is compared as a number text", typed);
    }
    return 0;
}
