// Number texts the guides expect: whole numbers, roots and the discriminant.
#include "engine/guidetext.h"
#include "tests/engine/enginetest.h"
#include <cmath>

using namespace vx::test;

class GuideText : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Module1.DecPt = QStringLiteral(".");
    }
};

TEST_F(GuideText, WholeNumbersNeverReadMinusZero)
{
    EXPECT_EQ(vx::guideNumber(-0.0), "0");
    EXPECT_EQ(vx::guideNumber(0), "0");
    EXPECT_EQ(vx::guideNumber(-7), "-7");
    EXPECT_EQ(vx::guideNumber(12), "12");
    // −b of a b that the simplifier turned into a negative zero.
    const double bc = -0.0;
    EXPECT_EQ(vx::guideNumber(-bc), "0");
}

TEST_F(GuideText, RootsWithAtMostTwoDecimalsAreWrittenAsTheyAre)
{
    struct Case { double r; const char* text; } cases[] = {
        {2.5, "2.5"}, {-3, "-3"}, {0.25, "0.25"}, {4.0 / 3, "1.33"}, {5.0 / 3, "1.67"}, {-4.0 / 3, "-1.33"},
        // 2.3 and 1.1 are two-decimal values although 100·x is not whole in doubles.
        {2.3, "2.3"}, {1.1, "1.1"}, {1.3, "1.3"}, {-2.3, "-2.3"},
        // Arithmetic noise from the formula does not count as a third decimal.
        {(-(-23.0) + 0) / 10, "2.3"}, {0.1 + 0.2, "0.3"},
        {2.995, "3.00"}, {0.0, "0"}, {-0.0, "0"}, {std::sqrt(5.0), "2.24"},
    };
    for (const Case& c : cases) EXPECT_EQ(vx::guideRootText(c.r), c.text) << c.r;
}

TEST_F(GuideText, TwoDecimalTestIsTolerantOfDoubleNoise)
{
    EXPECT_TRUE(vx::atMostTwoDecimals(2.3));
    EXPECT_TRUE(vx::atMostTwoDecimals(229.99999999999997 / 100));
    EXPECT_FALSE(vx::atMostTwoDecimals(2.301));
    EXPECT_FALSE(vx::atMostTwoDecimals(1.0 / 3));
}

TEST_F(GuideText, RootTextsCarryTheSeparatorTheFieldsAccept)
{
    services.decimalSep = QStringLiteral(",");
    Module1.DecPt = QStringLiteral(",");
    EXPECT_EQ(vx::guideRootText(2.5), "2,5");
    EXPECT_EQ(vx::guideRootText(4.0 / 3), "1,33");
    // The formatter's separator and the fields' differ: the fields' wins.
    services.decimalSep = QStringLiteral(".");
    EXPECT_EQ(vx::guideRootText(2.5), "2,5");
    EXPECT_EQ(vx::guideRootText(-4.0 / 3), "-1,33");
}

TEST_F(GuideText, DiscriminantIsDigitsOnlyAndZeroReadsZero)
{
    struct Case { double a, b, c; const char* text; } cases[] = {
        {2, -7, -4, "81"}, {1, 6, 9, "0"}, {1, -0.0, -5, "20"},
        {1, 12345, -3, "152399037"}, {1, 3000000, -1, "9000000000004"},
    };
    for (const Case& c : cases) {
        Module1.Ac = c.a;
        Module1.Bc = c.b;
        Module1.Cc = c.c;
        EXPECT_EQ(vx::discriminantText(), c.text) << c.b;
    }
}
