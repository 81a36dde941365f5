/*
 * Checks SimplerEq on question N. It reads A, B, C and the letter V from that slot and divides
 * them by a common factor Cf, which takes the sign that leaves the leading coefficient positive.
 * The results go into Ac, Bc and Cc, their sign-bearing texts Acs, Bcs and Ccs, the display line
 * Eq2, the plain left side EqLeft and the pixel width dist2. Acs is empty when the reduced a is 1.
 * Bcs is just a sign when b is ±1 and empty when b is 0. Each run starts again from the question's
 * own coefficients.
 */
#include "engine/equationdisplay.h"
#include "platform/fonts.h"
#include "tests/engine/enginetest.h"
#include <cmath>

using namespace vx::test;

class Simplifier : public EngineTest {
protected:
    // N is fixed at 4 and only slot 4 is written, so SimplerEq has to take its input from slot N;
    // the letter defaults to x.
    void setQuestion(int a, int b, int c, const char* letter = "x")
    {
        Module1.N = 4;
        Module1.A[4] = a;
        Module1.B[4] = b;
        Module1.C[4] = c;
        Module1.V[4] = QString::fromUtf8(letter);
    }
};

TEST_F(Simplifier, ReducesToLowestTermsWithAPositiveLeadingCoefficient)
{
    struct Case {
        int a, b, c; const char* v; int cf; double ac, bc, cc;
        const char *acs, *bcs, *ccs, *eq2, *eqLeft;
    } cases[] = {
        {6, -9, -15, "x", 3, 2, -3, -5, "2", "-3", "-5", "2x   – 3x – 5 = 0", "2x^2 - 3x - 5"},
        {-1, 5, -6, "x", -1, 1, -5, 6, "", "-5", "+6", "x   – 5x + 6 = 0", "x^2 - 5x + 6"},
        {-2, -4, 6, "x", -2, 1, 2, -3, "", "+2", "-3", "x   + 2x – 3 = 0", "x^2 + 2x - 3"},
        {4, 0, -36, "x", 4, 1, 0, -9, "", "", "-9", "x   – 9 = 0", "x^2 - 9"},
        {1, 1, -6, "x", 1, 1, 1, -6, "", "+", "-6", "x   + x – 6 = 0", "x^2 + x - 6"},
        {3, -3, 6, "x", 3, 1, -1, 2, "", "-", "+2", "x   – x + 2 = 0", "x^2 - x + 2"},
        {9, 6, 1, "x", 1, 9, 6, 1, "9", "+6", "+1", "9x   + 6x + 1 = 0", "9x^2 + 6x + 1"},
        // A factor of only two coefficients stays in.
        {4, 6, 9, "x", 1, 4, 6, 9, "4", "+6", "+9", "4x   + 6x + 9 = 0", "4x^2 + 6x + 9"},
        // b = 0: a and c alone decide the factor, here with a sign change.
        {-4, 0, 36, "x", -4, 1, 0, -9, "", "", "-9", "x   – 9 = 0", "x^2 - 9"},
        // No constant: only the signs change.
        {-2, 4, 0, "x", -1, 2, -4, 0, "2", "-4", "0", "2x   – 4x0 = 0", "2x^2 - 4x0"},
        // Every text takes the question's letter.
        {-6, 9, 15, "t", -3, 2, -3, -5, "2", "-3", "-5", "2t   – 3t – 5 = 0", "2t^2 - 3t - 5"},
    };
    // Trace of the first row: 6, −9, −15 share 3 and a is already positive, so Cf = 3 and the
    // result is 2, −3, −5, shown with en dashes in Eq2 and hyphens with ^2 in EqLeft. For −1, 5,
    // −6, Cf = −1 flips every sign and the leading 1 leaves Acs empty. For 4, 6, 9 the 2 that
    // divides only two of the three coefficients is ignored, so Cf stays 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << " " << c.v);
        setQuestion(c.a, c.b, c.c, c.v);
        Module1.SimplerEq();
        EXPECT_EQ(Module1.Cf, c.cf);
        EXPECT_EQ(Module1.Ac, c.ac);
        EXPECT_EQ(Module1.Bc, c.bc);
        EXPECT_EQ(Module1.Cc, c.cc);
        EXPECT_EQ(Module1.Acs, QString::fromUtf8(c.acs));
        EXPECT_EQ(Module1.Bcs, QString::fromUtf8(c.bcs));
        EXPECT_EQ(Module1.Ccs, QString::fromUtf8(c.ccs));
        EXPECT_EQ(Module1.Eq2, QString::fromUtf8(c.eq2));
        EXPECT_EQ(Module1.EqLeft, QString::fromUtf8(c.eqLeft));
        // dist2 is the whole-pixel width of Acs plus the letter in the ReducedEquation style, so
        // when Acs is empty only the letter is measured.
        EXPECT_EQ(Module1.dist2, vx::wholeWidth(Module1.Acs + Module1.V[4], vx::ReducedEquation));
    }
}

TEST_F(Simplifier, ANegatedZeroLetterCoefficientStaysANegativeZero)
{
    // Cf = −4 turns b = 0 into −0.0. The equality with 0 passes, and signbit shows that the sign
    // survives; the zero x term still gets no text.
    setQuestion(-4, 0, 36);
    Module1.SimplerEq();
    EXPECT_EQ(Module1.Bc, 0);
    EXPECT_TRUE(std::signbit(Module1.Bc));
    EXPECT_TRUE(Module1.Bcs.isEmpty());
}

TEST_F(Simplifier, Dist2IsTheWidthOfTheReducedSquaredTermInHelvetica18Bold)
{
    // The width is truncated to int, and "x" alone must still measure more than zero pixels.
    const QFont font = vx::makeFont(QStringLiteral("Helvetica"), 18, true);
    setQuestion(6, -9, -15);
    Module1.SimplerEq();
    EXPECT_EQ(Module1.dist2, int(vx::textWidth(font, QStringLiteral("2x"))));
    setQuestion(-1, 5, -6);
    Module1.SimplerEq();
    EXPECT_EQ(Module1.dist2, int(vx::textWidth(font, QStringLiteral("x"))));
    EXPECT_GT(Module1.dist2, 0);
}

TEST_F(Simplifier, RunningTwiceStartsAgainFromTheQuestion)
{
    // If the second run reduced the already reduced 2, −3, −5, Cf would come out 1. Keeping 3
    // shows that each run reads A, B and C again.
    setQuestion(6, -9, -15);
    Module1.SimplerEq();
    Module1.SimplerEq();
    EXPECT_EQ(Module1.Cf, 3);
    EXPECT_EQ(Module1.Ac, 2);
    EXPECT_EQ(Module1.Eq2, QString::fromUtf8("2x   – 3x – 5 = 0"));
}

TEST_F(Simplifier, LargeKeyedCoefficientsDoNotOverflow)
{
    // Each coefficient fits in an int, but any product or sum of two of them would not. The
    // expected factor is −1000000000, which gives 2, −1, −2.
    setQuestion(-2000000000, 1000000000, 2000000000);
    Module1.SimplerEq();
    EXPECT_EQ(Module1.Cf, -1000000000);
    EXPECT_EQ(Module1.Ac, 2);
    EXPECT_EQ(Module1.Bc, -1);
    EXPECT_EQ(Module1.Cc, -2);
}
