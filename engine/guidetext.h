#pragma once
// Number texts every guide expects its pupil to type. Shared by the four guides:
//   guideNumber(v)      a whole value: digits, "-" when negative, never "-0"
//   guideRootText(r)    a root: as it is when it has at most two decimals, else two decimals
//   discriminantText()  b² − 4ac of the simplified equation, "0" when it is 0
// Every separator written is Module1.DecPt, the one the guides' fields accept.
#include <QString>

namespace vx {

// Whole numbers (coefficients, −b, 2a): the default conversion; a zero of
// either sign reads "0".
QString guideNumber(double v);

// True when r has at most two decimals: 100·r lies within 1e-9 of a whole
// number, so 2.3 (229.99999999999997 hundredths) counts as two decimals.
bool atMostTwoDecimals(double r);
// The same for any number of decimals: 10^places·r within 1e-9 of a whole number.
bool atMostDecimals(double r, int places);

// A root as the guides expect it: "2.5", "-3", "2.3", but "1.33" for 4/3.
QString guideRootText(double r);

// b² − 4ac of Module1.Ac, Bc, Cc in digits, no separators; "0" for 0.
QString discriminantText();

} // namespace vx
