/*
 * Pins how numbers are turned into text with two decimals. TwoDecimalPlaces first cuts the value
 * to thousandths and then rounds a trailing 5 away from zero. It writes the separator held in
 * services.decimalSep and keeps a leading 0 below 1. rootText writes a whole root as bare digits
 * and any other root with two decimals.
 */
#include "tests/engine/enginetest.h"

using namespace vx::test;

class NumberText : public EngineTest {};

TEST_F(NumberText, TwoDecimalPlacesCutsToThousandthsAndRoundsAFiveAwayFromZero)
{
    struct { double x; const char* text; } cases[] = {
        {2.5, "2.50"}, {2, "2.00"}, {1.125, "1.13"}, {-1.125, "-1.13"}, {4.625, "4.63"},
        {12.675, "12.68"}, {2.3449, "2.34"}, {2.3456, "2.35"}, {7.0 / 3, "2.33"},
        {-7.0 / 3, "-2.33"}, {5.0 / 3, "1.67"}, {2.995, "3.00"}, {-2.995, "-3.00"},
        {1.005, "1.00"}, // 1.005·1000 lies just below 1005
        // Below 1 in size the whole part's 0 is written.
        {0.125, "0.13"}, {-0.5, "-0.50"}, {1.0 / 3, "0.33"}, {0.0099, "0.01"},
        {0.0004, "0.00"}, {-0.004, "0.00"},
    };
    // Worked cases: 2.3456 is cut to 2.345, and its 5 rounds to 2.35, while 2.3449 is cut to 2.344
    // and gives 2.34. 1.005 gives 1.00 because 1.005·1000 lands just under 1005 in doubles, so the
    // 5 is lost when cut. −0.004 rounds to zero and is written without a sign.
    for (auto& c : cases)
        EXPECT_EQ(Module1.TwoDecimalPlaces(c.x), QString::fromUtf8(c.text)) << c.x;
}

TEST_F(NumberText, TwoDecimalPlacesWritesTheLocaleSeparator)
{
    // Only services.decimalSep changes, and the comma goes straight into the text; a negative
    // fraction still keeps its 0, as "-0,33" shows.
    services.decimalSep = QStringLiteral(",");
    EXPECT_EQ(Module1.TwoDecimalPlaces(2.5), QStringLiteral("2,50"));
    EXPECT_EQ(Module1.TwoDecimalPlaces(-1.0 / 3), QStringLiteral("-0,33"));
}

TEST_F(NumberText, RootTextIsDigitsForAWholeRootAndTwoDecimalsOtherwise)
{
    struct { double r; const char* text; } cases[] = {
        {-3, "-3"}, {4, "4"}, {0, "0"}, {2.5, "2.50"}, {7.0 / 3, "2.33"}, {0.5, "0.50"},
        {-0.4574, "-0.46"},
    };
    // A whole value such as −3 or 0 gets no decimal part, while 2.5 is padded to "2.50" and
    // −0.4574 is rounded to "-0.46".
    for (auto& c : cases) EXPECT_EQ(vx::rootText(c.r), QString::fromUtf8(c.text)) << c.r;
}
