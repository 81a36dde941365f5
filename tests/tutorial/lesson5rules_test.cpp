// The fifth lesson's pure rules: the sums it draws, its fields' keys and
// settling, and the reading of a typed root.
#include "tutorial/revision5rules.h"
#include <gtest/gtest.h>
#include <deque>
#include <random>

using namespace vx::lesson5;
using vx::guide1::Edit;

namespace {

// Draws in [0, 1) that give a constant k (1 to 10) through 9·d + 1, rounded.
double constant(int k) { return (k - 1) / 9.0; }
// Each of these is the first of a sum's five draws. In the rows below, kOne yields an x²
// coefficient of 1, kTwo yields 2 and kFive yields 5.
const double kOne = 0.1, kTwo = 0.9, kFive = 0.45; // x² coefficient draws
// The last two draws give the signs of the two factors' constants. In the rows below, kPlus yields
// a plus and kMinus yields a minus.
const double kPlus = 0.2, kMinus = 0.8;             // sign draws

// Turns a queue of fixed draws into the random source drawSum takes. Each call hands out the front
// value and removes it. The queue must therefore outlive the returned function, and checking that
// it is empty afterwards shows how many draws were taken.
std::function<double()> scripted(std::deque<double>& d)
{
    return [&d] {
        const double v = d.front();
        d.pop_front();
        return v;
    };
}

} // namespace

TEST(Lesson5Sum, ScriptedDrawsGiveTheSumAndEveryTextOfIt)
{
    struct Row {
        std::deque<double> draws; // x² coefficient, two constants, two signs
        const char *q1, *an1, *an2, *rest, *b1s, *c1s;
        double valx1, valx2;
    };
    // Each root is the factor's constant negated and divided by its x coefficient. In the second
    // row, 5x + 9 gives -9/5 = -1.8 and x + 10 gives -10, while the product 5x^2 + 9x + 50x + 90
    // gives 5x^2 + 59x + 90.
    const Row rows[] = {
        // The largest with A1 = 1: equal constants 10 and 10 make dx1 11.
        {{kOne, constant(10), constant(10), kPlus, kPlus}, "x^2 + 21x + 110", "x + 11", "x + 10", " + 21x + 110 = 0",
         "+21", "+110", -11, -10},
        // The largest middle term.
        {{kFive, constant(10), constant(9), kPlus, kPlus}, "5x^2 + 59x + 90", "x + 10", "5x + 9", " + 59x + 90 = 0",
         "+59", "+90", -10, -1.8},
        // 10 divided by 5 leaves x - 2, and the equal 2 of the first factor is bumped to 3.
        {{kFive, constant(2), constant(10), kMinus, kMinus}, "x^2 - 5x + 6", "x - 3", "x - 2", " - 5x + 6 = 0", "-5",
         "+6", 3, 2},
        // 5 divided by 5, then 1 and 1 made 2 and 1.
        {{kFive, constant(1), constant(5), kPlus, kPlus}, "x^2 + 3x + 2", "x + 2", "x + 1", " + 3x + 2 = 0", "+3", "+2",
         -2, -1},
        // A1 = 2 with 4: x + 2.
        {{kTwo, constant(3), constant(4), kPlus, kMinus}, "x^2 + x - 6", "x + 3", "x - 2", " + x - 6 = 0", "+", "-6", -3, 2},
        // A1 = 2 with 3 stays; a middle coefficient of 1 is the sign alone.
        {{kTwo, constant(1), constant(3), kMinus, kPlus}, "2x^2 + x - 3", "x - 1", "2x + 3", " + x - 3 = 0", "+", "-3", 1,
         -1.5},
        {{kOne, constant(1), constant(1), kMinus, kPlus}, "x^2 - x - 2", "x - 2", "x + 1", " - x - 2 = 0", "-", "-2", 2, -1},
        // The smallest with A1 = 2 and 5: a constant term of 1 keeps its digit.
        {{kTwo, constant(1), constant(1), kPlus, kPlus}, "2x^2 + 3x + 1", "x + 1", "2x + 1", " + 3x + 1 = 0", "+3", "+1",
         -1, -0.5},
        {{kFive, constant(1), constant(1), kPlus, kPlus}, "5x^2 + 6x + 1", "x + 1", "5x + 1", " + 6x + 1 = 0", "+6", "+1",
         -1, -0.2},
        // The draws at the edges of the x² coefficient's ranges: 0.4 and 0.5 give 5.
        {{0.4, constant(1), constant(2), kPlus, kPlus}, "5x^2 + 7x + 2", "x + 1", "5x + 2", " + 7x + 2 = 0", "+7", "+2",
         -1, -0.4},
        {{0.5, constant(1), constant(2), kPlus, kPlus}, "5x^2 + 7x + 2", "x + 1", "5x + 2", " + 7x + 2 = 0", "+7", "+2",
         -1, -0.4},
    };
    // Each row is copied because the scripted source pops from its draws, and the const array
    // cannot give them up.
    for (Row r : rows) {
        SCOPED_TRACE(r.q1);
        const Sum s = drawSum(scripted(r.draws));
        // Exactly the five scripted draws were used, with none left over.
        EXPECT_TRUE(r.draws.empty());
        EXPECT_EQ(s.Q1, r.q1);
        EXPECT_EQ(s.An1, r.an1);
        EXPECT_EQ(s.An2, r.an2);
        EXPECT_EQ(s.rest, r.rest);
        EXPECT_EQ(s.B1s, r.b1s);
        EXPECT_EQ(s.C1s, r.c1s);
        EXPECT_EQ(s.A1as, "x");
        // A1bs is the x-term of the second factor, the text before its first space, e.g. 5x from
        // "5x + 9".
        EXPECT_EQ(s.A1bs, s.An2.section(' ', 0, 0));
        // With "x + 10" and "5x + 9", mid(2) gives "+ 10" and section(' ', 1) gives "+ 9". Their
        // joined text without spaces is "+10+9", which must equal dxs followed by exs.
        EXPECT_EQ(s.dxs + s.exs, QString(s.An1.mid(2) + s.An2.section(' ', 1)).remove(' '));
        // Roots are compared exactly, so -1.8 from 5x + 9 must come out as the very double the
        // row's literal holds.
        EXPECT_EQ(s.valx1, r.valx1);
        EXPECT_EQ(s.valx2, r.valx2);
    }
}

// The excluded list holds left sides already used. The first two scripted sums both give (x + 3)(x
// + 4) = x^2 + 7x + 12, which is in the list, so newSum draws again. The third puts a minus on the
// 3 and gives x^2 + x - 12.
TEST(Lesson5Sum, ARepeatedLeftSideIsDrawnAgain)
{
    std::deque<double> d{kOne, constant(3), constant(4), kPlus, kPlus, kOne, constant(3), constant(4), kPlus, kPlus,
                         kOne, constant(3), constant(4), kMinus, kPlus};
    const Sum s = newSum(scripted(d), {"x^2 + 8x + 15", "x^2 + 7x + 12"});
    // All fifteen draws were consumed, so three sums were drawn before one was accepted.
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(s.Q1, "x^2 + x - 12");
}

// Checks, over many random sums, rules that the scripted rows cannot cover: a nonzero middle
// coefficient, two different roots, an x² coefficient of 1, 2 or 5, factors of at most six
// characters without spaces, and a first constant string of at most three.
TEST(Lesson5Sum, EverySumHasTwoRootsAMiddleTermAndFitsTheFields)
{
    // A fixed seed makes the 2000 draws the same on every run, so a failure repeats.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 2000; ++i) {
        const Sum s = drawSum([&] { return uniform(gen); });
        ASSERT_NE(s.B1, 0) << s.Q1.toStdString();
        ASSERT_NE(s.valx1, s.valx2);
        ASSERT_TRUE(s.A1 == 1 || s.A1 == 2 || s.A1 == 5);
        ASSERT_LE(QString(s.An1).remove(' ').size(), 6);
        ASSERT_LE(QString(s.An2).remove(' ').size(), 6);
        ASSERT_LE(s.dxs.size(), 3);
    }
}

// swallows returns true for a key the field must reject. Each filter must let its own characters
// and the seven editing codes through, and codes 3, 30 and 31 are rejected by every filter.
TEST(Lesson5Fields, KeyFiltersLetThroughTheirOwnCharactersAndTheEditingKeys)
{
    const QString editing[] = {QChar(8), QChar(9), QChar(13), QChar(27), QChar(28), QChar(29), QChar(127)};
    struct Row {
        const QString& keys;
        const char *taken, *swallowed;
    };
    const Row rows[] = {
        {kXTermKeys, "123456789xX", "0+- .?a"},
        {kConstantKeys, "0123456789+-", "x .?a"},
        {kFactorKeys, "0123456789xX+- ", ".?()a"},
        {kRootKeys, "0123456789+-. ", "xX?a"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.keys.toStdString());
        for (QChar c : QString::fromLatin1(r.taken)) EXPECT_FALSE(swallows(QString(c), r.keys)) << c.toLatin1();
        for (QChar c : QString::fromLatin1(r.swallowed)) EXPECT_TRUE(swallows(QString(c), r.keys)) << c.toLatin1();
        for (const QString& k : editing) EXPECT_FALSE(swallows(k, r.keys));
        for (int code : {3, 30, 31}) EXPECT_TRUE(swallows(QString(QChar(code)), r.keys));
    }
    // Of the codes tried, greys returns false only for 9 and 13. Codes 8, 28, 29 and 127, a letter
    // and a digit all return true.
    EXPECT_FALSE(greys(QString(QChar(9))));
    EXPECT_FALSE(greys(QString(QChar(13))));
    for (int code : {8, 28, 29, 127, int('a'), int('5')}) EXPECT_TRUE(greys(QString(QChar(code))));
}

namespace {
// One settle case: the field's text and caret just after the key, then the text and caret the rule
// must leave.
struct SettleRow {
    const char* text; // after the key, as the field holds it
    int caret;
    const char* settled;
    int caretAfter;
};
// Runs a settling rule on each row's text and caret and checks both parts of the returned Edit.
void expectSettles(Edit (*rule)(Edit), const std::vector<SettleRow>& rows)
{
    for (const SettleRow& r : rows) {
        SCOPED_TRACE(std::string(r.text) + " @" + std::to_string(r.caret));
        const Edit e = rule({QString::fromLatin1(r.text), r.caret});
        EXPECT_EQ(e.text, QString::fromLatin1(r.settled));
        EXPECT_EQ(e.caret, r.caretAfter);
    }
}
} // namespace

// In "x3" with the caret at 2, the 3 was typed behind an x, so it is dropped and the caret steps
// back to 1. With the caret at 1, the x was typed before the 3 and is dropped instead. A ? marker
// goes once a character joins it but stays when it stands alone.
TEST(Lesson5Fields, XTermsDropTheMarkerAndNothingStandsBehindAnX)
{
    expectSettles(settleXTerm, {
        {"x", 1, "x", 1}, {"3x", 2, "3x", 2}, {"x3", 2, "x", 1}, {"x3", 1, "3", 0}, {"xx", 1, "x", 0},
        {"?4", 2, "4", 1}, {"4?", 1, "4", 1}, {"x?", 1, "x", 1}, {"12", 2, "12", 2}, {"?", 1, "?", 1},
        {"X3", 2, "X", 1},
    });
}

// "1-2" with the caret at 2 loses the sign typed between digits, and the caret backs to 1. "-+"
// with the caret at 2 keeps only the newer sign. "3-5" with the caret at 1 drops the digit typed
// before the sign. A lone 0, or a 0 right after a sign, is removed.
TEST(Lesson5Fields, ConstantsKeepOneSignInFrontAndNoLeadingZero)
{
    expectSettles(settleConstant, {
        {"7", 1, "7", 1}, {"0", 1, "", 0}, {"-", 1, "-", 1}, {"07", 1, "7", 0}, {"70", 2, "70", 2},
        {"7+", 2, "7", 1}, {"-7", 1, "-7", 1}, {"1-2", 2, "12", 1}, {"12+", 3, "12", 2}, {"-10", 1, "-10", 1},
        {"-0", 2, "-", 1}, {"-5", 2, "-5", 2}, {"-+", 2, "+", 1}, {"-+", 1, "-", 1}, {"8+", 1, "8", 1},
        {"0+", 1, "", 0}, {"+-5", 1, "+5", 1}, {"-+5", 2, "+5", 1}, {"-5+", 3, "-5", 2}, {"3-5", 1, "-5", 0},
        {"-05", 2, "-5", 1}, {"-50", 3, "-50", 3}, {"-10", 3, "-10", 3}, {"4?", 1, "4", 1}, {"?4", 2, "4", 1},
        {"?-", 2, "-", 1}, {"?0", 2, "", 0}, {"00", 0, "", 0}, {"05", 0, "5", 0}, {"-0", 1, "-", 1},
        {"+0", 1, "+", 1},
        // A selection typed over: 100 with its 1 replaced, -40 with its 4.
        {"+00", 1, "+", 1}, {"000", 1, "", 0}, {"-00", 2, "-", 1},
        // The check's own writes stand.
        {"+3", 2, "+3", 2}, {"-10", 3, "-10", 3}, {"+100", 4, "+100", 4}, {"?", 0, "?", 0},
    });
}

// readRoot yields a value only for an optional leading sign followed by digits with at most one
// point and at least one digit. Spaces are ignored anywhere, so "3 5" reads 35, and any other text
// yields nothing.
TEST(Lesson5Fields, RootsAreReadStrictlyAndExactly)
{
    struct Row {
        const char* typed;
        std::optional<double> value;
    };
    const Row rows[] = {
        {"1.5", 1.5}, {"1.50", 1.5}, {"-1.8", -9 / 5.0}, {"+3", 3}, {" - 0.2 ", -0.2}, {".5", 0.5}, {"5.", 5},
        {"007", 7}, {"-0.5", -0.5}, {"3-", std::nullopt}, {"2..5", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt}, {"1.2.3", std::nullopt}, {"+-2", std::nullopt}, {"", std::nullopt}, {"3 5", 35},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        // Comparing optionals checks both that a value is present and that it equals the expected
        // one exactly.
        EXPECT_EQ(readRoot(QString::fromLatin1(r.typed)), r.value);
    }
}
