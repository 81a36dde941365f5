/*
 * Drives the four level generators with queued draws and checks what each leaves in Module1: A and
 * its split Aa·Ab, the factor constants d1 and e1, and for level 4 the coefficients and roots.
 * Draws are queued on services in the order a generator takes them. services.yields is expected to
 * rise once per attempt and services.drawsTaken once per draw, so one refused pair followed by one
 * accepted pair means two attempts. The last two tests run unqueued many times and check that
 * every factorable sum survives SimplerEq and GenerateFactors, and that every formula sum's roots
 * solve it.
 */
#include "tests/engine/enginetest.h"
#include <cmath>
#include <vector>

using namespace vx::test;

namespace {

struct Pair { int d1, e1; };

// The draws of one attempt at the factor constants per pair.
std::vector<double> constantDraws(std::initializer_list<Pair> pairs, int k)
{
    // Each pair adds d1's draw, then e1's. The tests expect the generator to keep draw(v, k)·k + 1
    // unrounded in d or e and to round it to v, so k = 9 spans 1 to 10.
    std::vector<double> out;
    for (const Pair& p : pairs) {
        out.push_back(draw(p.d1, k));
        out.push_back(draw(p.e1, k));
    }
    return out;
}

} // namespace

class Generators : public EngineTest {
protected:
    void script(const std::vector<double>& values)
    {
        services.draws.insert(services.draws.end(), values.begin(), values.end());
    }
    void expectConstants(int d1, int e1, int attempts)
    {
        EXPECT_EQ(Module1.d1, d1);
        EXPECT_EQ(Module1.e1, e1);
        EXPECT_EQ(services.yields, attempts);
    }
};

// ---- Level 1 ----

TEST_F(Generators, Level1DrawsUntilThePhaseBoundHolds)
{
    // The refused pair breaks its phase's bound and the accepted pair meets it. N=3: 4·8=32 > 30
    // but 5·6=30. Score 49.9: 7·9=63 > 60 but 15·4=60. Score 50: 10·9=90 > 81 but 27·3=81.
    struct Case { int N; double score1; int k; Pair refused, accepted; } cases[] = {
        {3, 90, 9, {4, 8}, {5, 6}},        // first sums: 1 to 10, d1·e1 ≤ 30, whatever the score
        {4, 49.9, 19, {7, 9}, {15, 4}},    // low score: 1 to 20, ≤ 60
        {4, 50, 29, {10, 9}, {27, 3}},     // 50 already counts as high: 1 to 30, ≤ 81
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N * 1000 + c.score1);
        Module1.reset();
        services.yields = 0;
        services.drawsTaken = 0;
        Module1.N = c.N;
        Module1.score1 = c.score1;
        script(constantDraws({c.refused, c.accepted}, c.k));
        Module1.Level1Sums();
        expectConstants(c.accepted.d1, c.accepted.e1, 2);
        // Two attempts of two draws each, so level 1 takes no draw for A, and A stays 1.
        EXPECT_EQ(services.drawsTaken, 4);
        EXPECT_EQ(Module1.A[c.N], 1);
        EXPECT_EQ(Module1.Aa[c.N], 1);
        EXPECT_EQ(Module1.Ab[c.N], 1);
        // The unrounded draws stay behind.
        EXPECT_DOUBLE_EQ(Module1.d, draw(c.accepted.d1, c.k) * c.k + 1);
        EXPECT_DOUBLE_EQ(Module1.e, draw(c.accepted.e1, c.k) * c.k + 1);
    }
}

// ---- Level 2 ----

TEST_F(Generators, Level2ChoosesAFromOneDraw)
{
    // One draw picks A: below 0.5 gives 1, 0.5 up to 0.7 gives 3, above 0.7 gives 2. Aa stays 1,
    // so Ab equals A.
    struct { double d; int a; } cases[] = {{0.49, 1}, {0.5, 3}, {0.7, 3}, {0.71, 2}};
    for (auto& c : cases) {
        Module1.reset();
        Module1.N = 1;
        services.script({c.d});
        script(constantDraws({{1, 1}}, 19));
        Module1.Level2Sums();
        EXPECT_EQ(Module1.A[1], c.a) << c.d;
        EXPECT_EQ(Module1.Aa[1], 1);
        EXPECT_EQ(Module1.Ab[1], c.a);
        EXPECT_EQ(Module1.e1, 1);
    }
}

TEST_F(Generators, Level2PhasesAndTheHighScoreDivisibilityTests)
{
    // The bound applies to A·d1·e1. For a=2 at a high score, e1=9 allows 100, so 2·90=180 is
    // refused, while e1=10 allows 200, so 2·100 passes. For a=3, e1=10 isn't divisible by 3, so
    // 330 is refused, and 3·90=270 passes under 300.
    struct Case {
        const char* what; int N; double score1; double aDraw; int k; Pair refused, accepted;
    } cases[] = {
        {"first sums, a=3: p <= 60", 3, 80, 0.6, 19, {5, 5}, {4, 5}},
        {"low score, a=1: p <= 100", 4, 0, 0.1, 29, {17, 6}, {25, 4}},
        {"high, a=2: 200 when e1 is even", 4, 50, 0.8, 39, {10, 9}, {10, 10}},
        {"high, a=2: p <= 100 without divisibility", 4, 50, 0.8, 39, {11, 5}, {7, 7}},
        {"high, a=3: 300 when e1 divides by 3", 4, 50, 0.6, 39, {11, 10}, {10, 9}},
        {"high, a=1: only p <= 100", 4, 50, 0.2, 39, {20, 6}, {40, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1.reset();
        services.yields = 0;
        Module1.N = c.N;
        Module1.score1 = c.score1;
        services.script({c.aDraw});
        script(constantDraws({c.refused, c.accepted}, c.k));
        Module1.Level2Sums();
        expectConstants(c.accepted.d1, c.accepted.e1, 2);
        EXPECT_DOUBLE_EQ(Module1.d, draw(c.accepted.d1, c.k) * c.k + 1);
    }
}

// ---- Level 3 ----

TEST_F(Generators, Level3ChoosesAAndSplitsFourAndSixWithASecondDraw)
{
    // The first draw picks A: below 0.2 gives 5, up to 0.5 gives 3, up to 0.7 gives 4, up to 0.9
    // gives 6, then 7. For 4 and 6 the draw j splits A: below 0.5 Aa is 2, otherwise Aa is 1 and
    // Ab is A. A j of −1 queues no split draw.
    struct { double d; double j; int a, aa, ab; } cases[] = {
        {0.19, -1, 5, 1, 5}, {0.2, -1, 3, 1, 3},
        {0.5, 0.49, 4, 2, 2}, {0.69, 0.5, 4, 1, 4},
        {0.7, 0.2, 6, 2, 3}, {0.89, 0.9, 6, 1, 6},
        {0.9, -1, 7, 1, 7},
    };
    for (auto& c : cases) {
        Module1.reset();
        services.drawsTaken = 0;
        Module1.N = 1;
        services.script({c.d});
        if (c.j >= 0) services.script({c.j});
        script(constantDraws({{1, 1}}, 19));
        Module1.Level3Sums();
        EXPECT_EQ(Module1.A[1], c.a) << c.d;
        EXPECT_EQ(Module1.Aa[1], c.aa) << c.d;
        EXPECT_EQ(Module1.Ab[1], c.ab) << c.d;
        // One draw for A, one more only for a split, then the two constant draws.
        EXPECT_EQ(services.drawsTaken, c.j >= 0 ? 4 : 3) << c.d;
        EXPECT_EQ(Module1.d1, 1);
    }
}

TEST_F(Generators, Level3BoundsUseAbAtALowScoreAndHaveNoFirstSumsPhase)
{
    // At a low score the bound uses Ab·d1·e1 ≤ 80: 7·12=84 is refused and 7·11=77 passes, while
    // for 4 as 2·2 only Ab=2 counts, so 2·45 fails and 2·40 passes. A score1 of 50 bounds d1·e1 by
    // 121.
    struct Case {
        const char* what; double score1; std::vector<double> aDraws; int k; Pair refused, accepted;
    } cases[] = {
        {"a=7, low: 7·d1·e1 <= 80", 49, {0.95}, 19, {3, 4}, {1, 11}},
        {"a=4 as 2·2, low: only Ab counts", 0, {0.6, 0.1}, 19, {9, 5}, {5, 8}},
        {"high score from question 1: d1·e1 <= 121", 50, {0.95}, 29, {30, 5}, {11, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1.reset();
        services.yields = 0;
        Module1.N = 1;
        Module1.score1 = c.score1;
        script(c.aDraws);
        script(constantDraws({c.refused, c.accepted}, c.k));
        Module1.Level3Sums();
        expectConstants(c.accepted.d1, c.accepted.e1, 2);
    }
}

TEST_F(Generators, CalledAgainForTheSameQuestionAGeneratorRedrawsA)
{
    // The second call for question 5 replaces its A of 7: the draw 0.3 gives A and Ab of 3.
    Module1.N = 5;
    services.script({0.95});
    script(constantDraws({{1, 1}}, 19));
    Module1.Level3Sums();
    EXPECT_EQ(Module1.A[5], 7);
    services.script({0.3});
    script(constantDraws({{2, 3}}, 19));
    Module1.Level3Sums();
    EXPECT_EQ(Module1.A[5], 3);
    EXPECT_EQ(Module1.Ab[5], 3);
    EXPECT_EQ(Module1.d1, 2);
}

// ---- Level 4 ----

namespace {

// The six draws of one level-4 attempt for the drawn a, b and c (signs included).
// Sign draws sit on the thresholds: 0.1 and 0.4 keep a value positive.
std::vector<double> coefficientDraws(int a, int b, int c)
{
    // Magnitudes use scale 99, so draw·99 + 1 spans 1 to 100. The values just under the
    // thresholds, 0.09 and 0.39, make a coefficient negative.
    return {draw(std::abs(a), 99), a < 0 ? 0.09 : 0.1,
            draw(std::abs(b), 99), b < 0 ? 0.39 : 0.4,
            draw(std::abs(c), 99), c < 0 ? 0.39 : 0.4};
}

struct Abc { int a, b, c; };

} // namespace

TEST_F(Generators, Level4DividesByTheListedDivisorsAndKeepsOnlyRealRoots)
{
    // In every row Ans1 is (−b+√D)/2a and Ans2 is (−b−√D)/2a. For example, 2, 3, −2 gives D=25 and
    // roots 0.5 and −2. Divisors apply once each, so 4, 12, 8 keeps 2, 6, 4. A reduced sum with D
    // < 0, such as 2, 3, 5, is refused and redrawn.
    struct Case {
        const char* what; std::vector<Abc> drawn; Abc stored; double ans1, ans2;
    } cases[] = {
        {"1,2,1: a double root", {{1, 2, 1}}, {1, 2, 1}, -1, -1},
        {"-1,5,6: the first root is the smaller", {{-1, 5, 6}}, {-1, 5, 6}, -1, 6},
        {"1,1,1 refused, then 2,3,-2", {{1, 1, 1}, {2, 3, -2}}, {2, 3, -2}, 0.5, -2},
        {"38,57,19 divided by 19", {{38, 57, 19}}, {2, 3, 1}, -0.5, -1},
        {"18,27,45 becomes 2,3,5 and is refused", {{18, 27, 45}, {4, 12, 8}}, {2, 6, 4}, -1, -2},
        {"4,8,12 keeps a factor 2 and is refused", {{4, 8, 12}, {-6, 12, 18}}, {-1, 2, 3}, -1, 3},
        {"27,54,81 by 9 then 3, refused", {{27, 54, 81}, {100, 100, -1}}, {100, 100, -1},
         (-100 + std::sqrt(10400.0)) / 200, (-100 - std::sqrt(10400.0)) / 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1.reset();
        services.yields = 0;
        services.drawsTaken = 0;
        Module1.N = 7;
        Module1.Aa[7] = 9;  // not the formula level's to touch
        Module1.d1 = 9;
        for (const Abc& t : c.drawn) script(coefficientDraws(t.a, t.b, t.c));
        Module1.Level4Sums();
        EXPECT_EQ(Module1.A[7], c.stored.a);
        EXPECT_EQ(Module1.B[7], c.stored.b);
        EXPECT_EQ(Module1.C[7], c.stored.c);
        EXPECT_DOUBLE_EQ(Module1.Ans1[7], c.ans1);
        EXPECT_DOUBLE_EQ(Module1.Ans2[7], c.ans2);
        const int attempts = int(c.drawn.size());
        EXPECT_EQ(services.yields, attempts);
        EXPECT_EQ(services.drawsTaken, 6 * attempts);
        EXPECT_EQ(Module1.Aa[7], 9);
        EXPECT_EQ(Module1.d1, 9);
    }
}

TEST_F(Generators, Level4LeavesTheUnroundedDrawsAndTheLastSignDraw)
{
    // j holds a's scaled draw and e holds b's, both unrounded. d holds the last sign draw, c's
    // 0.39.
    Module1.N = 1;
    script(coefficientDraws(2, 3, -2));
    Module1.Level4Sums();
    EXPECT_DOUBLE_EQ(Module1.e, draw(3, 99) * 99 + 1);
    EXPECT_DOUBLE_EQ(Module1.j, draw(2, 99) * 99 + 1);
    EXPECT_EQ(Module1.d, 0.39);
}

// ---- Many unscripted runs ----

namespace {

// The caller's part for a factorable level: signs for d1 and e1, then b and c.
void expandWithSigns(int n, int variant)
{
    // Bit 0 negates d1 and bit 1 negates e1, then (Aa·x + d1)(Ab·x + e1) is expanded. For example,
    // Aa=1, Ab=3, d1=2, e1=5 with variant 1 gives B = 3·(−2) + 5 = −1 and C = −10.
    const int d1 = int(Module1.d1) * (variant & 1 ? -1 : 1);
    const int e1 = Module1.e1 * (variant & 2 ? -1 : 1);
    Module1.B[n] = Module1.Ab[n] * d1 + Module1.Aa[n] * e1;
    Module1.C[n] = d1 * e1;
    Module1.V[n] = QStringLiteral("x");
}

void expectSimplifiedAndFactorised(int n)
{
    // SimplerEq must leave Ac positive with a common factor Cf that multiplies each reduced
    // coefficient back to the original.
    Module1.SimplerEq();
    ASSERT_GE(Module1.Ac, 1);
    EXPECT_EQ(Module1.Ac * Module1.Cf, Module1.A[n]);
    EXPECT_EQ(Module1.Bc * Module1.Cf, Module1.B[n]);
    EXPECT_EQ(Module1.Cc * Module1.Cf, Module1.C[n]);

    Module1.GenerateFactors();
    // Aa[n] is read after GenerateFactors rewrites it. The checks expand (aa·x + d1)(Abx·x + ex1)
    // back to the reduced sum and keep the smaller root first.
    const double aa = Module1.Aa[n];
    EXPECT_EQ(aa * Module1.Abx, Module1.Ac);
    EXPECT_EQ(aa * Module1.ex1 + Module1.Abx * Module1.d1, Module1.Bc);
    EXPECT_EQ(Module1.d1 * Module1.ex1, Module1.Cc);
    EXPECT_LE(-Module1.d1 / aa, -Module1.ex1 / Module1.Abx);
}

} // namespace

TEST_F(Generators, EveryFactorableSumSimplifiesAndFactorsBack)
{
    const double scores[] = {0, 50, 80};
    // i % 3 picks both the level and the score, so level 1 runs only at score 0, level 2 at 50 and
    // level 3 at 80. i / 3 % 4 gives each level all four sign variants.
    for (int i = 0; i < 600; ++i) {
        const int n = 1 + i % 200;
        Module1.N = n;
        Module1.score1 = scores[i % 3];
        switch (i % 3) {
        case 0: Module1.Level1Sums(); break;
        case 1: Module1.Level2Sums(); break;
        default: Module1.Level3Sums(); break;
        }
        SCOPED_TRACE(testing::Message() << "run " << i << ": " << Module1.A[n] << " " << Module1.d1
                                        << " " << Module1.e1);
        EXPECT_EQ(Module1.A[n], Module1.Aa[n] * Module1.Ab[n]);
        EXPECT_GE(Module1.d1, 1);
        EXPECT_GE(Module1.e1, 1);
        EXPECT_LE(Module1.d1, 40);
        EXPECT_LE(Module1.e1, 40);
        expandWithSigns(n, i / 3 % 4);
        expectSimplifiedAndFactorised(n);
    }
}

TEST_F(Generators, EveryFormulaSumHasRealRootsThatSolveIt)
{
    for (int i = 0; i < 500; ++i) {
        const int n = 1 + i % 200;
        Module1.N = n;
        Module1.Level4Sums();
        const double a = Module1.A[n], b = Module1.B[n], c = Module1.C[n];
        SCOPED_TRACE(testing::Message() << a << " " << b << " " << c);
        EXPECT_NE(a, 0);
        EXPECT_NE(b, 0);
        EXPECT_NE(c, 0);
        EXPECT_LE(std::abs(a), 100);
        EXPECT_GE(b * b - 4 * a * c, 0);
        for (double r : {Module1.Ans1[n], Module1.Ans2[n]}) {
            // The tolerance grows with the sizes of the three terms, since the roots of large
            // coefficients solve the sum only up to double rounding. Stripping '-' also rejects a
            // root shown as -0.00.
            EXPECT_NEAR(a * r * r + b * r + c, 0, 1e-9 * (std::abs(a * r * r) + std::abs(b * r) + std::abs(c)));
            EXPECT_NE(Module1.TwoDecimalPlaces(r).remove(QLatin1Char('-')), QStringLiteral("0.00"));
        }
    }
}
