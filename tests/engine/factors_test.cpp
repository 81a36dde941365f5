/*
 * Checks that GenerateFactors turns the reduced quadratic in Module1's Ac, Bc and Cc into two
 * written factors in lowest terms, smaller root first, and leaves each factor's numbers and texts
 * behind. Most cases set the reduced coefficients directly; the last runs SimplerEq first, so
 * factoring works on its output.
 */
#include "tests/engine/enginetest.h"

using namespace vx::test;

class FactorBuilder : public EngineTest {
protected:
    // Fills only what the cases vary for question 2: the reduced coefficients and the letter.
    // Aa[2] starts at 7, so a case passes only if GenerateFactors writes the first factor's x
    // coefficient itself.
    void setReduced(double ac, double bc, double cc, const char* letter = "x")
    {
        Module1.N = 2;
        Module1.V[2] = QString::fromUtf8(letter);
        Module1.Aa[2] = 7;   // the generator's value, overwritten
        Module1.Ac = ac;
        Module1.Bc = bc;
        Module1.Cc = cc;
    }
};

TEST_F(FactorBuilder, WritesBothFactorsInLowestTerms)
{
    struct Case {
        // Per row: ac, bc, cc, then the first factor aa·v + d1 and the second abx·v + ex1. For
        // example, 6, 1, −2 gives (3x+2)(2x−1), with root −2/3 before 1/2.
        double ac, bc, cc; const char* v; int aa; double d1, abx, ex1; const char *f1, *f2;
    } cases[] = {
        {1, 5, 6, "x", 1, 3, 1, 2, "x+3", "x+2"},
        {1, -1, -6, "x", 1, 2, 1, -3, "x+2", "x-3"},
        {2, -3, -5, "x", 1, 1, 2, -5, "x+1", "2x-5"},
        {6, 1, -2, "x", 3, 2, 2, -1, "3x+2", "2x-1"},
        {1, 0, -9, "x", 1, 3, 1, -3, "x+3", "x-3"},
        {4, 0, -9, "x", 2, 3, 2, -3, "2x+3", "2x-3"},
        {1, 6, 9, "x", 1, 3, 1, 3, "x+3", "x+3"},
        {4, 4, 1, "x", 2, 1, 2, 1, "2x+1", "2x+1"},
        {6, 1, -2, "t", 3, 2, 2, -1, "3t+2", "2t-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ac << ", " << c.bc << ", " << c.cc << " " << c.v);
        setReduced(c.ac, c.bc, c.cc, c.v);
        Module1.GenerateFactors();
        EXPECT_EQ(Module1.Aa[2], c.aa);
        EXPECT_EQ(Module1.d1, c.d1);
        EXPECT_EQ(Module1.Abx, c.abx);
        EXPECT_EQ(Module1.ex1, c.ex1);
        EXPECT_EQ(Module1.Factor1, QString::fromUtf8(c.f1));
        EXPECT_EQ(Module1.Factor2, QString::fromUtf8(c.f2));
        // The reduced equation is left for the guides and a second run.
        EXPECT_EQ(Module1.Ac, c.ac);
    }
}

TEST_F(FactorBuilder, LeavesTheTextsOfEachPart)
{
    // A coefficient of 1 is written as the bare letter, and the constant texts carry their sign.
    setReduced(2, -3, -5);
    Module1.GenerateFactors();
    EXPECT_EQ(Module1.Aas, QStringLiteral("x"));
    EXPECT_EQ(Module1.ds, QStringLiteral("+1"));
    EXPECT_EQ(Module1.Abst, QStringLiteral("2x"));
    EXPECT_EQ(Module1.es, QStringLiteral("-5"));

    // Aa[2] now holds 1 from the first run, yet the second run writes the same factors.
    Module1.GenerateFactors();
    EXPECT_EQ(Module1.Factor1, QStringLiteral("x+1"));
    EXPECT_EQ(Module1.Factor2, QStringLiteral("2x-5"));
}

TEST_F(FactorBuilder, WorksOnWhatTheSimplifierLeft)
{
    // −12y² − 2y + 4 shares the factor −2, so the factors come from SimplerEq's Ac, Bc and Cc and
    // question 3's letter y.
    Module1.N = 3;
    Module1.A[3] = -12;
    Module1.B[3] = -2;
    Module1.C[3] = 4;
    Module1.V[3] = QStringLiteral("y");
    Module1.SimplerEq();    // 6y² + y − 2
    Module1.GenerateFactors();
    EXPECT_EQ(Module1.Factor1, QStringLiteral("3y+2"));
    EXPECT_EQ(Module1.Factor2, QStringLiteral("2y-1"));
}
