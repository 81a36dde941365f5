/*
 * Checks the conversions between text and numbers. Str writes a double as plain digits with no
 * exponent, Format applies digit patterns, and Val reads the leading number of a text. IsNumber
 * accepts only a text that is wholly a number and reads as finite. TextEq compares texts ignoring
 * case, and NthField picks a field. Each Str result is read back with Val and written again to
 * show that the text is stable. The decimal separator comes from test::ts(), which one test sets
 * to a comma.
 */
#include "platform/numtext.h"
#include "tests/support/testservices.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace vx;

TEST(NumText, StrWritesWholeValuesAsDigitsAndOthersShortest)
{
    // At most fifteen significant digits are written: 0.1 + 0.2 gives "0.3" and 1/3 gives fifteen
    // 3s. No exponent form is used, so 1e-7 and 1e20 come out in full, and -0.0 loses its sign.
    struct { double v; const char* text; } cases[] = {
        {3, "3"}, {-12, "-12"}, {0, "0"}, {-0.0, "0"}, {2.5, "2.5"}, {-0.25, "-0.25"},
        {1234567890, "1234567890"}, {0.1 + 0.2, "0.3"}, {85.7, "85.7"}, {26.999999999999996, "27"},
        {1e-7, "0.0000001"}, {1e20, "100000000000000000000"}, {-2.345, "-2.345"}, {1.0 / 3, "0.333333333333333"},
        // Just under a power of ten, where the fifteen digits round up to it.
        {9.99999999999999858e-5, "0.0001"}, {-9.99999999999999858e-5, "-0.0001"}, {1.23456789012345e-9, "0.00000000123456789012345"},
        {9.999999999999999e20, "1000000000000000000000"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Str(c.v), QString::fromUtf8(c.text)) << c.v;
        EXPECT_EQ(Str(Val(Str(c.v))), Str(c.v)) << c.v; // written again the same way
    }
}

TEST(NumText, StrAndFormatWriteTheLocaleSeparator)
{
    test::ts().decimalSep = QStringLiteral(",");
    EXPECT_EQ(Str(2.5), QStringLiteral("2,5"));
    // Under "-#.#" the separator is kept even with no fraction digit, so 8 comes out as "8,".
    EXPECT_EQ(Format(8, QStringLiteral("-#.#")), QStringLiteral("8,"));
    EXPECT_EQ(Val(QStringLiteral("2,5")), 2.5);
}

TEST(NumText, FormatPatterns)
{
    // "#" writes only the digits needed, "0" pads to at least that many, and a leading "-" lets
    // the minus through: -42 gives "42" under "#" but "-42" under "-#". "-#.00" drops the zero
    // before the point, so -0.5 gives "-.50", and -2.005 gives "-2.01" while 2.004 gives "2.00".
    struct { double v; const char* pattern; const char* text; } cases[] = {
        {8, "-#.#", "8."}, {2.5, "-#.#", "2.5"}, {2.25, "-#.#", "2.3"},
        {0.333, "-#.00", ".33"}, {-0.5, "-#.00", "-.50"}, {12, "-#.00", "12.00"},
        {-2.005, "-#.00", "-2.01"}, {2.004, "-#.00", "2.00"},
        {7, "00", "07"}, {0, "00", "00"}, {59, "00", "59"},
        {0, "#", "0"}, {42, "#", "42"}, {-42, "#", "42"},
        {-42, "-#", "-42"}, {0, "-#", "0"}, {-0.0, "-#", "0"}, {123456789012.0, "-#", "123456789012"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Format(c.v, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text)) << c.v << " " << c.pattern;
}

TEST(NumText, ValReadsTheLeadingNumber)
{
    // Val skips leading blanks and stops where the number ends: "12abc" is 12 and "2.5.1" is 2.5.
    // A text with no digits, such as "" or "-", gives 0.
    struct { const char* text; double v; } cases[] = {
        {"", 0}, {"abc", 0}, {"  12", 12}, {"-3.5", -3.5}, {"+4", 4}, {".5", 0.5},
        {"12abc", 12}, {"2.5.1", 2.5}, {"-", 0},
    };
    for (auto& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.v) << c.text;
}

TEST(NumText, IsNumberTakesOnlyAWholeNumberText)
{
    for (const char* yes : {"2", "-2.5", "+3", ".5", "5.", "-.5"}) EXPECT_TRUE(IsNumber(QString::fromUtf8(yes))) << yes;
    // Blanks at either end and any second sign or point are refused, but a point may stand before
    // or after the digits.
    for (const char* no : {"", "-", ".", "2-3", "2..5", "2.5.1", " 2", "2 ", "+-2"}) EXPECT_FALSE(IsNumber(QString::fromUtf8(no))) << no;
}

TEST(NumText, WhatIsNumberAcceptsReadsAsAFiniteNumber)
{
    // 308 nines stays below the largest double, about 1.8e308, and reads as finite; 309 nines is
    // past it.
    const QString big = QString(308, QLatin1Char('9'));
    EXPECT_TRUE(IsNumber(big));
    EXPECT_TRUE(std::isfinite(Val(big)));
    for (const QString& over : {QString(309, QLatin1Char('9')), QStringLiteral("-1") + QString(400, QLatin1Char('0')),
                                QString(500, QLatin1Char('1')) + QStringLiteral(".5")})
        EXPECT_FALSE(IsNumber(over)) << over.size();
    // Many digits after the point are only a long way of writing a small number.
    EXPECT_TRUE(IsNumber(QStringLiteral("0.") + QString(400, QLatin1Char('1'))));
}

TEST(NumText, TextEqualityIgnoresCaseOnly)
{
    EXPECT_TRUE(TextEq(QStringLiteral("X + 2"), QStringLiteral("x + 2")));
    EXPECT_FALSE(TextEq(QStringLiteral("x+2"), QStringLiteral("x + 2")));
    EXPECT_FALSE(TextEq(QStringLiteral(" x"), QStringLiteral("x")));
    // Fields count from 1 and empty ones still count, so the fourth of "a,b,,c" is "c"; asking
    // past the last field gives an empty string.
    EXPECT_EQ(NthField(QStringLiteral("a,b,,c"), QStringLiteral(","), 4), QStringLiteral("c"));
    EXPECT_EQ(NthField(QStringLiteral("a,b"), QStringLiteral(","), 3), QString());
}
