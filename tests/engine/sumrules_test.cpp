// Rules about one sum shared by the windows: finishing and repeating generated
// sums, the equation text, help pages and guides, and judging typed answers.
// Every rule is given the sum's own number; Module1.N is left elsewhere.
#include "engine/sumrules.h"
#include "engine/equationdisplay.h"
#include "tests/engine/enginetest.h"

using namespace vx::test;
using sumrules::Entry;
using sumrules::Grade;
using sumrules::Mark;
using sumrules::Verdict;

namespace {

// The engine writes the minus between terms as this en dash. A sign standing first, as in "-1x
// +2x -1 = 0", stays a hyphen.
const QString dash = QString(QChar(0x2013));
// "~" stands for the en dash in the tables.
QString eq(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('~'), dash); }
// No dash swap here, so page names, guide names and typed answers keep their hyphens as written.
QString q(const char* text) { return QString::fromUtf8(text); }

class SumRules : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The point is set after the base SetUp so it overrides whatever that chose; the texts
        // "2.50" and the typed "0.5" below depend on it.
        Module1.DecPt = QStringLiteral(".");
    }

    // Sum n with its roots and text, reduced as the windows reduce it before
    // asking for a help page or a guide; Module1.N is then moved elsewhere.
    void reducedSum(int n, int a, int b, int c, double r1, double r2, const char* text = "")
    {
        Module1.A[n] = a;
        Module1.B[n] = b;
        Module1.C[n] = c;
        Module1.Ans1[n] = r1;
        Module1.Ans2[n] = r2;
        Module1.Eq[n] = eq(text);
        Module1.V[n] = QStringLiteral("x");
        Module1.N = n;
        // SimplerEq reads slot N, so N must equal n while it runs. Moving N to n + 7 afterwards
        // leaves it on an empty slot, so a rule under test gives the expected result only by using
        // the number it is passed. The reduced Ac, Bc and Cc stay behind in Module1 for the rule
        // that follows.
        Module1.SimplerEq();
        Module1.N = n + 7;
    }
};

} // namespace

TEST_F(SumRules, WholeSquareRoots)
{
    const struct { double x; bool whole; } cases[] = {
        {0, true}, {1, true}, {49, true}, {2.25, false}, {50, false}, {-4, false}, {1e10, true},
    };
    // 2.25 has a root of 1.5 but not a whole one, a negative number gives false, and 1e10 gives
    // true with its root 100000.
    for (const auto& c : cases) EXPECT_EQ(sumrules::hasWholeSquareRoot(c.x), c.whole) << c.x;
}

TEST_F(SumRules, AFactorSumIsMultipliedOutAndVariedByItsLevel)
{
    struct Case {
        // d is the scripted draw; the fields after it are the expected coefficients and roots.
        const char* what; int level, n, a, aa, ab; double d1; int e1; double d;
        int wantA, wantB, wantC; double root1, root2;
    };
    // Each row multiplies out (aa·x + d1)(ab·x + e1). Row one is (x + 2)(x − 3) = x² − x − 6, with
    // roots −d1/aa = −2 and −e1/ab = 3. Row two is 3x² − x − 2, and its root −2/3 is stored to
    // hundredths as −0.67. A is seeded with aa·ab.
    const Case cases[] = {
        {"level 1: (x + 2)(x − 3)", 1, 3, 1, 1, 1, 2, -3, 0.1, 1, -1, -6, -2, 3},
        {"second root to hundredths", 2, 3, 3, 1, 3, -1, 2, 0.5, 3, -1, -2, 1, -0.67},
        {"a half stays a half", 2, 3, 2, 1, 2, 1, 5, 0.5, 2, 7, 5, -1, -2.5},
        {"level 2, no x term, doubled", 2, 3, 1, 1, 1, 3, -3, 0.29, 2, 0, -18, -3, 3},
        {"level 2, no x term, kept", 2, 3, 1, 1, 1, 3, -3, 0.3, 1, 0, -9, -3, 3},
        {"level 3, negated from the sixth sum", 3, 6, 6, 2, 3, 1, -2, 0.19, -6, 1, 2, -0.5, 0.67},
        {"level 3, never before it", 3, 5, 6, 2, 3, 1, -2, 0.1, 6, -1, -2, -0.5, 0.67},
        {"level 3, no x term, doubled", 3, 7, 4, 2, 2, 3, -3, 0.71, 8, 0, -18, -1.5, 1.5},
        {"level 3, no x term, tripled", 3, 7, 4, 2, 2, 3, -3, 0.29, 12, 0, -27, -1.5, 1.5},
        {"level 3, no x term, kept", 3, 7, 4, 2, 2, 3, -3, 0.5, 4, 0, -9, -1.5, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1.reset();
        Module1.N = 0;
        Module1.A[c.n] = c.a;
        Module1.Aa[c.n] = c.aa;
        Module1.Ab[c.n] = c.ab;
        Module1.d1 = c.d1;
        Module1.e1 = c.e1;
        const int before = services.drawsTaken;
        services.script({c.d});
        // The one draw is kept in Module1.d and picks the variation. At level 2 a sum with no x
        // term is doubled for 0.29 but kept for 0.3. At level 3 it is tripled for 0.29, kept for
        // 0.5 and doubled for 0.71. A level 3 sum from the sixth on is negated for 0.19, while the
        // fifth is left alone at 0.1. Scaling never changes the roots.
        sumrules::finishFactorSum(c.n, c.level);
        EXPECT_EQ(services.drawsTaken - before, 1);
        EXPECT_EQ(Module1.d, c.d);
        EXPECT_EQ(Module1.A[c.n], c.wantA);
        EXPECT_EQ(Module1.B[c.n], c.wantB);
        EXPECT_EQ(Module1.C[c.n], c.wantC);
        EXPECT_DOUBLE_EQ(Module1.Ans1[c.n], c.root1);
        EXPECT_DOUBLE_EQ(Module1.Ans2[c.n], c.root2);
        // N stays 0, so the rule writes only slot n.
        EXPECT_EQ(Module1.N, 0);
    }
}

TEST_F(SumRules, ARepeatIsTheSameThreeCoefficientsAsAnEarlierSum)
{
    // Earlier sums 1 to 3; question 5 is later and never looked at.
    const int earlier[][3] = {{1, 5, 6}, {2, -3, -5}, {1, 0, -9}};
    struct Case { const char* what; int n, a, b, c; bool repeat; };
    const Case cases[] = {
        {"same as sum 2", 4, 2, -3, -5, true},
        {"same as sum 1", 4, 1, 5, 6, true},
        {"a multiple is new", 4, 2, 10, 12, false},
        {"the negation is new", 4, -1, 0, 9, false},
        {"the first sum has nothing before it", 1, 1, 0, -9, false},
        {"sum 2 against sum 1 only", 2, 1, 0, -9, false},
        {"a later sum does not count", 4, 3, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1.reset();
        for (int i = 0; i < 3; ++i) {
            Module1.A[i + 1] = earlier[i][0];
            Module1.B[i + 1] = earlier[i][1];
            Module1.C[i + 1] = earlier[i][2];
        }
        Module1.A[5] = 3, Module1.B[5] = 1, Module1.C[5] = 1;
        // When n is 1 the row's values are not written, so slot 1 keeps 1, 5, 6, and nothing comes
        // before it to match.
        if (c.n > 1) Module1.A[c.n] = c.a, Module1.B[c.n] = c.b, Module1.C[c.n] = c.c;
        Module1.N = 9;
        // Flag starts at the opposite of the expected result, so the check below proves the rule
        // writes 1 for a repeat and 0 otherwise.
        Module1.Flag = c.repeat ? 0 : 1;
        EXPECT_EQ(sumrules::repeatsEarlierSum(c.n), c.repeat);
        EXPECT_EQ(Module1.Flag, c.repeat ? 1 : 0);
    }
}

TEST_F(SumRules, EveryFormOfTheEquationText)
{
    struct Row {
        int level, method, n, a, b, c;
        double root1, root2, formDraw;
        const char* text;
        const char* dp1;
        int code;
    };
    // Sample rows: −1, 4, 5 is written constant first as "5 + 4x – x² = 0". A constant moves to
    // the right only from sum 9 and only with a draw above 0.8, so 0.8 and sum 8 keep the standard
    // form. Method 2 changes the code, for example 4 becomes 10. Module1.w records the code.
    const Row rows[] = {
        {1, 0, 1, 1, -5, 6, 2, 3, -1, "x   ~ 5x + 6 = 0", "x", 1},
        {1, 0, 1, 1, 2, -3, -3, 1, -1, "x   + 2x ~ 3 = 0", "x", 2},
        {1, 0, 1, 1, -6, 9, 3, 3, -1, "x   ~ 6x + 9 = 0", "x", 25},
        {2, 0, 1, 1, 0, -9, 3, -3, -1, "x   ~ 9 = 0", "x", 3},
        {2, 2, 1, 1, 1, -6, 2, -3, -1, "x   + x ~ 6 = 0", "x", 9},
        {2, 0, 1, 2, 1, -1, 0.5, -1, 0.5, "2x   + x ~ 1 = 0", "2x", 6},
        {2, 0, 1, 2, 5, 2, -0.5, -2, 0.5, "2x   + 5x + 2 = 0", "2x", 5},
        {3, 0, 1, 4, -12, 9, 1.5, 1.5, 0.5, "4x   ~ 12x + 9 = 0", "4x", 26},
        {3, 0, 1, 4, 0, -25, 2.5, -2.5, 0.5, "4x   ~ 25 = 0", "4x", 7},
        {3, 0, 1, 10, -1, -3, 0.6, -0.5, 0.5, "10x   ~ x ~ 3 = 0", "10x", 6},
        // Constant right: only from the ninth sum on, with a form draw above 0.8.
        {3, 0, 9, 2, -5, -3, 3, -0.5, 0.81, "2x   ~ 5x = 3", "2x", 4},
        {3, 2, 9, 2, -5, -3, 3, -0.5, 0.81, "2x   ~ 5x = 3", "2x", 10},
        {3, 0, 9, 2, -5, -3, 3, -0.5, 0.8, "2x   ~ 5x ~ 3 = 0", "2x", 6},
        {3, 0, 8, 2, -5, -3, 3, -0.5, 0.99, "2x   ~ 5x ~ 3 = 0", "2x", 6},
        // Reversed.
        {3, 0, 6, -1, 4, 5, -1, 5, 0.5, "5 + 4x ~ x   = 0", "5 + 4x ~ x", 8},
        {3, 0, 6, -3, -5, 2, -2, 0.33, 0.5, "2 ~ 5x ~ 3x   = 0", "2 ~ 5x ~ 3x", 8},
        {4, 0, 1, -2, 9, -7, 1, 3.5, 0.5, "~7 + 9x ~ 2x   = 0", "~7 + 9x ~ 2x", 11},
        {4, 0, 1, 3, -5, 1, 1.43, 0.23, 0.5, "3x   ~ 5x + 1 = 0", "3x", 9},
        {4, 0, 9, 3, -5, -1, 1.84, -0.18, 0.9, "3x   ~ 5x = 1", "3x", 10},
        // Equal roots and a < 0: standard form with no spacing step at all.
        {4, 0, 1, -1, 2, -1, 1, 1, 0.5, "-1x   +2x -1 = 0", "-1x", 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Module1.reset();
        Module1.Level = r.level;
        Module1.N = 0; // the sum's own number is passed, never read from N
        Module1.A[r.n] = r.a;
        Module1.B[r.n] = r.b;
        Module1.C[r.n] = r.c;
        Module1.Ans1[r.n] = r.root1;
        Module1.Ans2[r.n] = r.root2;
        const int before = services.drawsTaken;
        // A draw is scripted only when a ≠ 1, because only then is one taken; an unused script
        // entry would shift the draws that later calls receive.
        if (r.a != 1) services.script({r.formDraw});
        sumrules::composeEquation(r.n, r.level, r.method);
        EXPECT_EQ(services.drawsTaken - before, r.a != 1 ? 1 : 0);
        EXPECT_EQ(Module1.Eq[r.n], eq(r.text));
        EXPECT_EQ(Module1.dp1str[r.n], eq(r.dp1));
        // dist1 must agree with dist1For applied to the same leading text, so it follows that
        // text's width.
        EXPECT_EQ(Module1.dist1[r.n], vx::dist1For(eq(r.dp1)));
        EXPECT_EQ(Module1.w, r.code);
        EXPECT_EQ(Module1.V[r.n], QStringLiteral("x"));
    }
}

TEST_F(SumRules, TheHelpPageCodeNamesTheKindOfSum)
{
    struct Case { const char* what; int a, b, c; double r1, r2; const char* text; int method, code; };
    const Case cases[] = {
        {"x² + 5x + 6", 1, 5, 6, -2, -3, "x   + 5x + 6 = 0", 0, 1},
        {"x² + x − 6", 1, 1, -6, 2, -3, "x   + x ~ 6 = 0", 0, 2},
        {"x² + 6x + 9", 1, 6, 9, -3, -3, "x   + 6x + 9 = 0", 1, 25},
        {"4x² + 4x + 1", 4, 4, 1, -0.5, -0.5, "4x   + 4x + 1 = 0", 0, 26},
        {"x² − 9", 1, 0, -9, 3, -3, "x   ~ 9 = 0", 0, 3},
        {"−x² + 9", -1, 0, 9, 3, -3, "9 ~ x   = 0", 0, 3},
        {"4x² − 9", 4, 0, -9, 1.5, -1.5, "4x   ~ 9 = 0", 0, 7},
        {"2x² + 5x + 2", 2, 5, 2, -0.5, -2, "2x   + 5x + 2 = 0", 0, 5},
        {"2x² + x − 1", 2, 1, -1, 0.5, -1, "2x   + x ~ 1 = 0", 0, 6},
        {"−x² + x + 6", -1, 1, 6, 3, -2, "6 + x ~ x   = 0", 0, 8},
        {"constant on the right", 2, -5, -3, 3, -0.5, "2x   ~ 5x = 3", 0, 4},
        {"x² − 5: square roots only", 1, 0, -5, 2.24, -2.24, "x   ~ 5 = 0", 1, 85},
        {"x² − 5, by formula", 1, 0, -5, 2.24, -2.24, "x   ~ 5 = 0", 2, 9},
        {"x² + 3x + 1: no whole factors", 1, 3, 1, -0.38, -2.62, "x   + 3x + 1 = 0", 0, 9},
        {"x² + 5x + 6, by formula", 1, 5, 6, -2, -3, "x   + 5x + 6 = 0", 2, 9},
        {"by formula, a < 0", -1, 1, 6, 3, -2, "6 + x ~ x   = 0", 2, 11},
        {"by formula, constant on the right", 2, -5, -3, 3, -0.5, "2x   ~ 5x = 3", 2, 10},
        {"a row still keyed in fits no kind", 1, 5, 0, 0, -5, "x   + 5x = 0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1.reset();
        // N ends at 10 after reducedSum, so the code has to come from slot 3 and the reduced
        // coefficients.
        reducedSum(3, c.a, c.b, c.c, c.r1, c.r2, c.text);
        // Traces: the method forces some codes. Method 1 gives 25 for x² + 6x + 9 and 85 for x² −
        // 5. Method 2 gives 9, except 11 when a < 0 and 10 when the constant is on the right. x² +
        // 3x + 1 gets 9 even with method 0, and x² + 5x, with c = 0, fits no kind and gets 0.
        EXPECT_EQ(sumrules::helpPageCode(3, c.method), c.code);
    }
}

TEST_F(SumRules, EachHelpPageCodeOpensItsPage)
{
    const struct { int code, method; const char* page; } cases[] = {
        {0, 0, "Revision"}, {0, 1, "Revision"}, {0, 2, "Revision6"},
        {1, 2, "HelpWindow1"}, {2, 0, "HelpWindow2"}, {25, 0, "HelpWindow2a"}, {26, 0, "helpWindow2b"},
        {3, 0, "helpWindow3"}, {4, 0, "HelpWindow4"}, {5, 0, "HelpWindow5"}, {6, 0, "HelpWindow6"},
        {7, 0, "HelpWindow7"}, {8, 0, "HelpWindow8"}, {85, 0, "HelpWindow8a"}, {9, 0, "HelpWindow9"},
        {10, 0, "HelpWindow10"}, {11, 0, "HelpWindow11"}, {99, 2, "HelpWindow1"},
    };
    // Code 0 opens Revision unless the method is 2, which opens Revision6. With method 2, code 1
    // and the unlisted 99 both open HelpWindow1. The names are compared exactly, so lower-case
    // forms such as helpWindow3 must stay as they are.
    for (const auto& c : cases) EXPECT_EQ(sumrules::helpPageWindow(c.code, c.method), q(c.page)) << c.code;
}

TEST_F(SumRules, EachSumGetsTheGuideThatFitsIt)
{
    struct Case { const char* what; int level, a, b, c; double r1, r2; int method; const char* guide; };
    const Case cases[] = {
        {"x² + 5x + 6", 1, 1, 5, 6, -2, -3, 0, "Guide1"},
        {"x² + 5x + 6, factors only", 1, 1, 5, 6, -2, -3, 1, "Guide1"},
        {"x² + 5x + 6, formula only", 1, 1, 5, 6, -2, -3, 2, "Guide2"},
        {"x² − 9", 1, 1, 0, -9, 3, -3, 0, "Guide4"},
        {"x² − 9, formula only, level 1", 1, 1, 0, -9, 3, -3, 2, "Guide2"},
        {"x² − 9, formula only, level 2", 2, 1, 0, -9, 3, -3, 2, "Guide2"},
        {"x² − 9, formula only, level 3", 3, 1, 0, -9, 3, -3, 2, "Guide2"},
        {"x² − 5, keyed", 5, 1, 0, -5, 2.24, -2.24, 0, "Guide4"},
        {"x² + 6x + 9", 1, 1, 6, 9, -3, -3, 0, "Guide3"},
        {"4x² + 4x + 1", 2, 4, 4, 1, -0.5, -0.5, 0, "Guide3"},
        {"2x² + 4x + 2 reduces to a perfect square", 2, 2, 4, 2, -1, -1, 0, "Guide3"},
        {"x² + 3x + 1: no whole factors", 5, 1, 3, 1, -0.38, -2.62, 0, "Guide2"},
        {"by formula level, no x term", 4, 1, 0, -5, 2.24, -2.24, 2, "Guide2"},
        {"by formula level, whatever the method", 4, 1, 5, 6, -2, -3, 0, "Guide2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1.reset();
        // The equation text is left empty, so the guide is chosen from the coefficients, the
        // roots, the level and the method alone.
        reducedSum(2, c.a, c.b, c.c, c.r1, c.r2);
        // Method 2 gives Guide2 at levels 1 to 3, and level 4 gives Guide2 whatever the method.
        // Otherwise a sum with no x term gets Guide4, even x² − 5, and a perfect square gets
        // Guide3. 2x² + 4x + 2 counts as a perfect square because it reduces to x² + 2x + 1. x² +
        // 3x + 1 gets Guide2.
        EXPECT_EQ(sumrules::guideWindow(2, c.level, c.method), q(c.guide));
    }
}

TEST_F(SumRules, TypedAnswersAreNormalisedThenBroughtToTheRootsText)
{
    const struct { const char* typed; const char* normalised; } normal[] = {
        {"+5", "5"}, {"+.5", "0.5"}, {".25", "0.25"}, {"-.5", "-0.5"}, {"+", ""},
        {"-5", "-5"}, {"2.5", "2.5"}, {"++5", "++5"}, {"+-5", "+-5"},
        // No digit, no number made up: a separator alone stays as it is.
        {".", "."}, {"+.", "."}, {"-.", "-."},
    };
    // Traces: one leading + is dropped when a digit, a separator or nothing follows it, so "+"
    // becomes "". A leading separator gains a 0, as in "-.5" giving "-0.5". "++5" and "+-5" are
    // left untouched.
    for (const auto& c : normal) EXPECT_EQ(sumrules::normalisedAnswer(q(c.typed)), q(c.normalised)) << c.typed;

    const struct { const char* typed; const char* root; const char* compared; } compared[] = {
        {"2", "2", "2"}, {"2.0", "2", "2"}, {"2.00", "-5", "2"}, {"2.5", "2.50", "2.50"},
        {"-0.5", "-0.50", "-0.50"}, {"2", "2.00", "2.00"}, {"2.500", "2.50", "2.500"},
        {"3.000", "3", "3.000"}, {"1.333", "1.33", "1.333"}, {"2-", "2", "2-"},
        // No answer reads as no number: nothing for a root of 0 to match.
        {"", "0", ""}, {".", "0.00", "."}, {"-", "0", "-"},
    };
    // Trailing zeros are trimmed or padded only for answers with up to two decimals. "2.0" becomes
    // "2" against a root with no decimals, and "2" becomes "2.00" against "2.00". "2.500", "3.000"
    // and "1.333" stay as typed, so they can never equal a two-decimal root text.
    for (const auto& c : compared)
        EXPECT_EQ(sumrules::comparedText(q(c.typed), q(c.root)), q(c.compared)) << c.typed << " against " << c.root;
}

TEST_F(SumRules, AnEntryNeedsEveryRootTheSumHas)
{
    const struct { const char *y1, *y2, *r1, *r2; Entry entry; } cases[] = {
        {"", "", "2", "-5", Entry::NoAnswer},
        {"", "", "3", "3", Entry::NoAnswer},
        {"2", "", "2", "-5", Entry::SecondMissing},
        {"", "-5", "2", "-5", Entry::FirstMissing},
        {"3", "", "3", "3", Entry::Complete},
        {"", "3", "3", "3", Entry::Complete},
        // An answer without a digit is no answer, and it is the one missing.
        {"+", "", "2", "-5", Entry::NoAnswer},
        {"+", "7", "2", "-5", Entry::FirstMissing},
        {"5", ".", "2", "-5", Entry::SecondMissing},
        {"5", "+", "2", "-5", Entry::SecondMissing},
        {"-5", "-", "2", "-5", Entry::SecondMissing},
        {"-", "2", "2", "-5", Entry::FirstMissing},
        {"+.", "-0.5", "0.50", "-0.50", Entry::FirstMissing},
        {"+.", "-", "2", "-5", Entry::NoAnswer},
        {".", "", "3", "3", Entry::NoAnswer},
        {"+", "3", "3", "3", Entry::Complete},
    };
    // A field counts only if it holds a digit. Distinct roots need both fields, while equal roots,
    // such as 3 and 3, are complete with either field. "+." beside "-" is therefore NoAnswer, and
    // "+" beside "3" for a double root is Complete.
    for (const auto& c : cases)
        EXPECT_EQ(sumrules::answerEntry(q(c.y1), q(c.y2), q(c.r1), q(c.r2)), c.entry) << c.y1 << " | " << c.y2;
}

TEST_F(SumRules, TwoTypedAnswersAreJudgedAgainstTheTwoRoots)
{
    const struct { const char *y1, *y2, *r1, *r2; Verdict verdict; } cases[] = {
        {"2", "-5", "2", "-5", Verdict::BothRight},
        {"-5", "2", "2", "-5", Verdict::BothRight},
        {"2.0", "-5.00", "2", "-5", Verdict::BothRight},
        {"0.5", "-1.33", "0.50", "-1.33", Verdict::BothRight},
        {"3", "3", "3", "3", Verdict::BothRight},
        {"3", "", "3", "3", Verdict::OneRootRight},
        {"", "3", "3", "3", Verdict::OneRootRight},
        {"3", "4", "3", "3", Verdict::OneRootFirstRight},
        {"4", "3", "3", "3", Verdict::OneRootSecondRight},
        {"4", "", "3", "3", Verdict::Wrong},
        {"2", "2", "2", "-5", Verdict::FirstRightOnly},
        {"-5", "7", "2", "-5", Verdict::FirstRightOnly},
        {"7", "-5", "2", "-5", Verdict::SecondRightOnly},
        {"7", "2", "2", "-5", Verdict::SecondRightOnly},
        {"7", "8", "2", "-5", Verdict::Wrong},
        {"2.500", "-5", "2.50", "-5", Verdict::SecondRightOnly},
        // A root whose text ends in ".00": a whole number matches it in either field.
        {"2", "-5", "2.00", "-5", Verdict::BothRight},
        {"-5", "2", "2.00", "-5", Verdict::BothRight},
        // An answer without a digit matches no root, not even 0.
        {"+", "5", "0", "0", Verdict::Wrong},
        {"5", "+.", "0.00", "0.00", Verdict::Wrong},
        {"0", ".", "0", "0", Verdict::OneRootRight},
        {".", "7", "0", "7", Verdict::SecondRightOnly},
    };
    // First and Second name the typed field that matched, not the root, and each root can be
    // matched only once. So "-5, 7" is FirstRightOnly, and "2, 2" against 2 and −5 scores only the
    // first field. With a double root, one right field plus one wrong field gives
    // OneRootFirstRight or OneRootSecondRight, while a right field beside an empty one gives
    // OneRootRight.
    for (const auto& c : cases)
        EXPECT_EQ(sumrules::judgeAnswers(q(c.y1), q(c.y2), q(c.r1), q(c.r2)), c.verdict)
            << c.y1 << " | " << c.y2 << " against " << c.r1 << " | " << c.r2;
}

TEST_F(SumRules, EachVerdictHasItsWordMarksAndGrade)
{
    const struct { Verdict v; const char* word; Mark m1, m2; Grade grade; } cases[] = {
        {Verdict::BothRight, "correct.", Mark::Tick, Mark::Tick, Grade::Correct},
        {Verdict::OneRootRight, "correct.", Mark::Tick, Mark::Tick, Grade::Correct},
        {Verdict::OneRootFirstRight, "", Mark::None, Mark::Cross, Grade::None},
        {Verdict::OneRootSecondRight, "", Mark::Cross, Mark::None, Grade::None},
        {Verdict::FirstRightOnly, "only partly correct.", Mark::Tick, Mark::Cross, Grade::Partly},
        {Verdict::SecondRightOnly, "only partly correct.", Mark::Cross, Mark::Tick, Grade::Partly},
        {Verdict::Wrong, "wrong.", Mark::Cross, Mark::Cross, Grade::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(sumrules::verdictWord(c.v), q(c.word));
        // The one-root verdicts with a wrong extra answer get no word and no grade. The field that
        // was right is left unmarked, and the other gets a cross.
        EXPECT_EQ(sumrules::marksFor(c.v), std::make_pair(c.m1, c.m2));
        EXPECT_EQ(sumrules::gradeOf(c.v), c.grade);
    }
}

TEST_F(SumRules, FeedbackSentenceOfEachVerdict)
{
    struct Row { Verdict v; const char* y1; const char* y2; const char* r1; const char* r2; int r; const char* sentence; };
    const Row rows[] = {
        {Verdict::BothRight, "2", "-5", "2", "-5", 1, "Congratulations! They're both correct!"},
        {Verdict::BothRight, "2", "-5", "2", "-5", 5, "You're absolutely right!"},
        {Verdict::BothRight, "2", "-5", "2", "-5", 7, "Great! Your answers are correct!"}, // any other number
        {Verdict::OneRootRight, "3", "", "3", "3", 2, "Your answer is correct!"},
        {Verdict::BothRight, "3", "3", "3", "3", 2, "Your answers are correct!"},
        {Verdict::BothRight, "3", "3.0", "3", "3", 2, "Your answer is correct!"},
        {Verdict::FirstRightOnly, "2", "8", "2", "-5", 3, "Your answers are only partly correct. Ans: x = 2 or -5"},
        {Verdict::Wrong, "7", "8", "2", "-5", 2, "Sorry, wrong answers. Answer: x = 2 or -5"},
        {Verdict::Wrong, "7", "8", "2", "-5", 6, "Check carefully!  Correct answers: x = 2 or -5"},
        {Verdict::OneRootFirstRight, "3", "4", "3", "3", 1, "Wrong! There is only one answer: x = 3"},
        {Verdict::Wrong, "", "4", "3", "3", 1, "Your answer is wrong. Answer: x = 3"},
        {Verdict::Wrong, "5", "4", "3", "3", 1, "Wrong! There is only one answer: x = 3"},
    };
    // For BothRight, r picks the wording: 1, 5 and any other number each have their own sentence.
    // Equal roots give the plural only when both typed texts are the same, so "3" with "3.0" reads
    // as singular. The strings are compared exactly, including "Ans:" and the double space after
    // "Check carefully!".
    for (const Row& r : rows)
        EXPECT_EQ(sumrules::feedbackSentence(r.v, q(r.y1), q(r.y2), q(r.r1), q(r.r2), r.r), q(r.sentence)) << r.sentence;
}

TEST_F(SumRules, PercentageToOneDecimal)
{
    struct Row { double board; int sums; double percent; };
    const Row rows[] = {{10, 1, 100}, {5, 1, 50}, {0, 1, 0}, {20, 3, 66.7}, {5, 3, 16.7}, {35, 5, 70}};
    // The rows fit board × 10 ÷ sums rounded to one decimal, for example 20 × 10 ÷ 3 = 66.66…,
    // which gives 66.7.
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(sumrules::percentage(r.board, r.sums), r.percent) << r.board << "/" << r.sums;
}

TEST_F(SumRules, AnswerKeysAreThoseOfASignedDecimalNumber)
{
    struct Row { QString key; QString point; bool refused; };
    const Row rows[] = {
        {"0", ".", false}, {"9", ".", false}, {".", ".", false}, {",", ".", true}, {",", ",", false}, {".", ",", true},
        {"+", ".", false}, {"-", ".", false}, {" ", ".", false}, {QString(QChar(8)), ".", false},
        {QString(QChar(9)), ".", false}, {QString(QChar(13)), ".", false}, {QString(QChar(127)), ".", false},
        {"e", ".", true}, {"=", ".", true}, {QString(QChar(3)), ".", true}, {QString(QChar(29)), ".", true}, {"", ".", true},
    };
    // The accepted separator depends on point: "," is refused against "." and accepted against
    // ",". Digits, both signs, space and the control codes 8, 9, 13 and 127 pass. Letters, "=",
    // codes 3 and 29 and an empty key are refused.
    for (const Row& r : rows) EXPECT_EQ(sumrules::refusedAnswerKey(r.key, r.point), r.refused) << r.key.toStdString();
}

TEST_F(SumRules, EachGradeEarnsItsPointsAndShareOfCorrectSums)
{
    struct Row { Grade g; double points, guided, correct; };
    const Row rows[] = {{Grade::Correct, 2, 1, 1}, {Grade::Partly, 1, 0.6, 0.5}, {Grade::None, 0, 0, 0}};
    for (const Row& r : rows) {
        // Guided points are lower, 1 instead of 2 for Correct and 0.6 instead of 1 for Partly, and
        // a partly right sum counts as half a correct one.
        EXPECT_DOUBLE_EQ(sumrules::pointsFor(r.g), r.points);
        EXPECT_DOUBLE_EQ(sumrules::pointsFor(r.g, true), r.guided);
        EXPECT_DOUBLE_EQ(sumrules::correctSumsFor(r.g), r.correct);
    }
    Module1.Tik = QStringLiteral("T");
    Module1.Cros = QStringLiteral("X");
    Module1.N = 9; // the verdict goes to the sum it is given, not to N
    // OneRootSecondRight marks the first field with Cros and leaves the second empty. RorW stays
    // empty, in line with that verdict's empty word, and slot 9 is never touched.
    sumrules::recordVerdict(4, Verdict::OneRootSecondRight);
    EXPECT_EQ(Module1.RorW, QString());
    EXPECT_EQ(Module1.r1[4], QStringLiteral("X"));
    EXPECT_EQ(Module1.r2[4], QString());
    EXPECT_EQ(Module1.r1[9], QString());
}
