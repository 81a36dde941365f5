#include "engine/guidetext.h"
#include "engine/module1.h"
#include "engine/sumrules.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include <cmath>

namespace vx {
namespace {
// The formatter writes the platform's separator; the fields take Module1.DecPt.
QString withDecPt(QString text)
{
    const QString own = services().decimalSeparator();
    if (!Module1.DecPt.isEmpty() && own != Module1.DecPt) text.replace(own, Module1.DecPt);
    return text;
}
} // namespace

QString guideNumber(double v) { return withDecPt(Str(v)); }

bool atMostDecimals(double r, int places)
{
    const double h = std::pow(10.0, places) * r;
    return std::fabs(h - std::round(h)) < 1e-9;
}

bool atMostTwoDecimals(double r) { return atMostDecimals(r, 2); }

QString guideRootText(double r)
{
    return withDecPt(atMostTwoDecimals(r) ? Str(r) : Module1_t::TwoDecimalPlaces(r));
}

QString discriminantText()
{
    // "#" writes no digit for 0; the pupil types "0".
    const QString t = Format(sumrules::simplifiedDiscriminant(), QStringLiteral("#"));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace vx
