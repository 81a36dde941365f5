#include "practice/normalisers.h"
#include "tests/support/testservices.h"
#include <gtest/gtest.h>

using keyed::Coefficient;

namespace {

struct Case {
    Coefficient field;
    const char* text;   // right after the change
    int caret;
    const char* normal; // the text once no step acts on it
    int caretAfter;     // -1: no step placed it, so it stays at the end of the last write
    const char* letter = "x";
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << "abc"[int(c.field)] << " \"" << c.text << "\" caret " << c.caret;
}

class Normaliser : public ::testing::TestWithParam<Case> {};

TEST_P(Normaliser, BringsTheTextToItsNormalFormAndPlacesTheCaret)
{
    const Case& c = GetParam();
    const keyed::Normalised r = keyed::normalise(c.field, QString::fromUtf8(c.text), c.caret, QString::fromUtf8(c.letter));
    EXPECT_EQ(r.text, QString::fromUtf8(c.normal));
    EXPECT_EQ(r.caret, c.caretAfter < 0 ? int(r.text.size()) : c.caretAfter);
    EXPECT_EQ(r.rewritten, QString::fromUtf8(c.text) != QString::fromUtf8(c.normal));
    EXPECT_TRUE(keyed::isFinal(c.field, r.text, QString::fromUtf8(c.letter)));
}

constexpr Coefficient A = Coefficient::A, B = Coefficient::B, C = Coefficient::C;

// The result tables: every row follows from the steps and their nesting.
INSTANTIATE_TEST_SUITE_P(ResultTable, Normaliser, ::testing::Values(
    Case{A, "", 0, "", 0}, Case{A, "0", 1, "", 0}, Case{A, "05", 1, "5", 0}, Case{A, "007", 2, "7", 0},
    Case{A, "+0", 2, "+", 1}, Case{A, "-007", 2, "-7", 1}, Case{A, "+-3", 2, "-3", 1}, Case{A, "--3", 2, "-3", 1},
    Case{A, "3-", 2, "-3", 2}, Case{A, "1+2", 2, "+12", 2}, Case{A, "12+", 3, "+12", 3},
    Case{A, "12345", 5, "1234", 4}, Case{A, "12345", 1, "2345", 0}, Case{A, "3x", 2, "3", -1},
    Case{B, "", 0, "", 0}, Case{B, "5", 1, "+5", 2}, Case{B, "0", 1, "+0", 2}, Case{B, "+0", 2, "+0", 2},
    Case{B, "-0", 2, "-0", 2}, Case{B, "+00", 3, "+00", 3}, Case{B, "+05", 3, "+5", 2}, Case{B, "-012", 2, "-12", 2},
    Case{B, "+-3", 2, "-3", 1}, Case{B, "+3-", 3, "-3", 2}, Case{B, "+1-2", 3, "-12", 2}, Case{B, "5-3", 1, "-53", 2},
    Case{B, "+123456", 7, "+12345", 6}, Case{B, "+3x", 3, "+3", -1},
    Case{C, "5", 1, "+5", 2}, Case{C, "0", 1, "+", 1}, Case{C, "+0", 2, "+", 1}, Case{C, "-0", 2, "-", 1},
    Case{C, "+05", 3, "+5", 1}, Case{C, "+00005", 6, "+5", 1}, Case{C, "+-3", 2, "-3", 1}, Case{C, "+3-", 3, "-3", 2},
    Case{C, "+123456", 7, "+12345", 6}, Case{C, "+100000", 7, "+10000", 6}));

INSTANTIATE_TEST_SUITE_P(EdgeCases, Normaliser, ::testing::Values(
    // A lone sign stays in every field.
    Case{A, "-", 1, "-", 1}, Case{B, "+", 1, "+", 1}, Case{C, "-", 1, "-", 1},
    // b: a digit after +00 takes the zeros away one per nested pass.
    Case{B, "+005", 4, "+5", 2},
    // a: a "+" at the end of -5 is moved to the front and dropped again.
    Case{A, "-5+", 3, "-5", 2},
    // a: a fifth digit anywhere goes again and the caret returns to where it was.
    Case{A, "19999", 1, "9999", 0}, Case{A, "99919", 4, "9999", 3}, Case{A, "9999", 4, "9999", 4},
    // b and c: a digit after the sign of a full text goes again.
    Case{B, "+712345", 2, "+12345", 1}, Case{C, "+123457", 7, "+12345", 6},
    // A sign typed directly after the leading sign replaces it, also in a full text.
    Case{B, "+-12345", 2, "-12345", 1},
    // A digit in front of the sign of a full b: the caret after the program's
    // write is at the end, so the last old digit goes and the typed one stays.
    Case{B, "7+12345", 1, "+71234", 2},
    // Another letter is removed; with no letter nothing is.
    Case{C, "+y4", 3, "+4", -1, "y"}, Case{C, "+4x", 3, "+4x", 3, "y"}, Case{A, "3x", 2, "3x", 2, ""},
    // c: up to four zeros after the sign go in one step.
    Case{C, "-00007", 2, "-7", 1}));

TEST(NormaliserState, TheLimitStepLeavesItsCaretInTheSharedStore)
{
    EXPECT_EQ(keyed::normalise(Coefficient::C, QStringLiteral("+123456"), 7, QStringLiteral("x"), 42).tem, 6);
    EXPECT_EQ(keyed::normalise(Coefficient::A, QStringLiteral("12345"), 1, QStringLiteral("x"), 42).tem, 0);
    // b's zero step stores the caret too; the nested pass stores its own last.
    EXPECT_EQ(keyed::normalise(Coefficient::B, QStringLiteral("+005"), 4, QStringLiteral("x"), 42).tem, 3);
    // Steps that do not act leave it alone.
    EXPECT_EQ(keyed::normalise(Coefficient::B, QStringLiteral("+5"), 2, QStringLiteral("x"), 42).tem, 42);
}

TEST(NormaliserState, ACaretPastTheEndIsTakenAsTheEnd)
{
    const keyed::Normalised r = keyed::normalise(Coefficient::A, QStringLiteral("12345"), 99, QStringLiteral("x"));
    EXPECT_EQ(r.text, QStringLiteral("1234"));
    EXPECT_EQ(r.caret, 4);
}

TEST(NormaliserState, FinalTextsAreTheNormalForms)
{
    struct Row { Coefficient field; const char* text; bool final; };
    const Row rows[] = {
        {A, "", true}, {A, "-", true}, {A, "+12", true}, {A, "9999", true}, {A, "0", false}, {A, "12345", false},
        {A, "+05", false}, {B, "", true}, {B, "+00", true}, {B, "+10203", true}, {B, "5", false}, {B, "+05", false},
        {B, "+123456", false}, {C, "+", true}, {C, "-907", true}, {C, "+0", false}, {C, "+-1", false}, {C, "+1x", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(keyed::isFinal(r.field, QString::fromUtf8(r.text), QStringLiteral("x")), r.final)
            << "abc"[int(r.field)] << " " << r.text;
}

} // namespace

namespace {

// Texts a program write can leave in a field: longer than typing allows, or
// with the caret in front. One pass must reach a text no step changes.
TEST(NormaliserSettling, OnePassEndsInAFinalText)
{
    struct Row { Coefficient field; QString text; int caret; const char* normal; };
    const Row rows[] = {
        // Over the bound with the caret in front: the text is cut at its end.
        {A, QStringLiteral("97222"), 0, "9722"},
        {C, QStringLiteral("-1234567"), 0, "-12345"},
        // Far longer than any nesting guess.
        {A, QString(40, QLatin1Char('1')), 40, "1111"},
        {B, QString(300, QLatin1Char('7')), 300, "+77777"},
        {C, QStringLiteral("+") + QString(200, QLatin1Char('0')) + QStringLiteral("5"), 202, "+5"},
        {A, QString(5000, QLatin1Char('9')), 0, "9999"},
    };
    for (const Row& r : rows) {
        const keyed::Normalised n = keyed::normalise(r.field, r.text, r.caret, QStringLiteral("x"));
        EXPECT_EQ(n.text, QString::fromUtf8(r.normal)) << "abc"[int(r.field)] << " " << r.text.left(12).toStdString();
        EXPECT_TRUE(keyed::isFinal(r.field, n.text, QStringLiteral("x")));
        EXPECT_GE(n.caret, 0);
        EXPECT_LE(n.caret, n.text.size());
    }
}

} // namespace
