// The factorisation guide's field rules: key decisions and settling, on (text, caret).
#include "guides/guide1fields.h"
#include <gtest/gtest.h>

using namespace vx::guide1;

namespace {

// Letter handed to the x-term and factor rules. Verdicts for "X" are judged against this lowercase
// letter, so an upper-case copy of it gives a caps warning rather than a plain swallow.
const QString x = QStringLiteral("x");

// One settling case: the field's text and caret before settling, and the text and caret the rule
// must leave.
struct SettleRow {
    const char* before;
    int caret;
    const char* after;
    int caretAfter;
};

// One key case: the field's text, caret and currently selected text, the key pressed, and the
// verdict the rule must return for it.
struct KeyRow {
    const char* text;
    int caret;
    const char* selected;
    const char* key;
    Key verdict;
};

// s reads the row literals as UTF-8. code wraps a single character code, such as 8 (backspace) or
// 127 (delete), as a one-character string key.
QString s(const char* t) { return QString::fromUtf8(t); }
QString code(int c) { return QString(QChar(c)); }

// Feeds each row through the given settle callable as Edit{text, caret}, then compares both the
// text and the caret. The row's before text labels any failure, so a failing row can be found in
// the table.
template <class Rows, class Settle> void expectSettled(const Rows& rows, Settle settle)
{
    for (const SettleRow& r : rows) {
        const Edit e = settle(Edit{s(r.before), r.caret});
        EXPECT_EQ(e.text, s(r.after)) << r.before;
        EXPECT_EQ(e.caret, r.caretAfter) << r.before;
    }
}

} // namespace

TEST(XTermField, Settling)
{
    // Worked rows: "?3" with caret 2 becomes "3" with caret 1, because the "?" goes and the caret
    // steps back past it. "x3" becomes "3x" with the caret kept at 2, because the letter moves
    // behind the digits. "xx" collapses to one letter at caret 1. Signs are dropped, and a lone
    // "0" or leading zeros go.
    const SettleRow rows[] = {
        {"", 0, "", 0},        {"?", 1, "?", 1},       {"x", 1, "x", 1},       {"3x", 2, "3x", 2},
        {"12x", 3, "12x", 3},  {"1234", 4, "1234", 4}, {"?3", 2, "3", 1},      {"3?", 1, "3", 1},
        {"?x", 2, "x", 1},     {"x?", 1, "x", 1},      {"?0", 2, "", 0},       {"0", 1, "", 0},
        {"05x", 0, "5x", 0},   {"000x", 0, "x", 0},    {"x3", 2, "3x", 2},     {"3x5", 3, "35x", 3},
        {"xx", 2, "x", 1},     {"X3", 2, "3x", 2},     {"+5", 2, "5", 1},      {"5-3", 2, "53", 2},
        {"-x", 1, "x", 1},
    };
    // The lambda fixes the letter as x, so the shared helper can call a rule that needs one
    // argument.
    expectSettled(rows, [](Edit e) { return settleXTerm(e, x); });
}

TEST(XTermField, Keys)
{
    // Short names keep the wide row table readable.
    const Key T = Key::Take, S = Key::Swallow;
    // Pairs to compare: in "5x" a digit at caret 1, before the letter, is taken, but at caret 2,
    // after the letter, it is swallowed. With "1234" a ninth key "9" is swallowed at caret 2
    // unless a character is selected, which the key would replace. On an empty field, "0" and any
    // sign are swallowed.
    const KeyRow rows[] = {
        {"", 0, "", "0", S},        {"", 0, "", "+", S},        {"", 0, "", "-", S},
        {"", 0, "", "a", S},        {"", 0, "", "5", T},        {"", 0, "", "x", T},
        {"", 0, "", "X", Key::CapsWarning},                     {"5", 1, "", "0", T},
        {"5", 1, "", "x", T},       {"5", 0, "", "0", S},       {"5", 0, "", "x", S},
        {"5x", 2, "", "3", S},      {"5x", 2, "", "x", S},      {"5x", 1, "", "3", T},
        {"5x", 1, "", "x", S},      {"5x", 0, "5x", "x", T},    {"1234", 2, "", "9", S},
        {"1234", 4, "", "x", T},    {"1234", 2, "", "x", S},    {"1234", 1, "2", "9", T},
        {"1234x", 2, "", "9", S},   {"1234x", 4, "x", "9", S},  {"1234x", 1, "2", "9", T},
        {"1234x", 3, "4x", "x", T}, {"?", 1, "", "5", T},       {"?", 1, "", "x", T},
        {"?", 1, "", "0", T},       {"?", 0, "", "5", T},       {"?", 0, "", "0", S},
        {"?", 0, "", "x", S},       {"5", 1, "", ".", S},       {"5", 1, "", "?", S},
        {"5", 1, "", " ", S},
    };
    // The failure message names the text, caret and key, because many rows share the same text.
    for (const auto& r : rows)
        EXPECT_EQ(xTermKey({s(r.text), r.caret, s(r.selected)}, s(r.key), x), r.verdict)
            << r.text << " caret " << r.caret << " key " << r.key;
    // These codes include 8 (backspace), 9 (tab), 13 (carriage return) and 127 (delete). They are
    // taken even at the end of "5x", where digits are swallowed, so the pupil can still edit and
    // move.
    for (int c : {8, 9, 13, 28, 29, 127})
        EXPECT_EQ(xTermKey({QStringLiteral("5x"), 2, {}}, code(c), x), Key::Take) << c;
    // Codes 3, 30 and 31 are swallowed even where a digit would be taken.
    for (int c : {3, 30, 31}) EXPECT_EQ(xTermKey({QStringLiteral("5"), 1, {}}, code(c), x), Key::Swallow) << c;
    // The caps warning follows the field's own letter: "Y" warns against "y", while "X" against
    // "y" is just a wrong key and is swallowed.
    EXPECT_EQ(xTermKey({QString(), 0, {}}, QStringLiteral("Y"), QStringLiteral("y")), Key::CapsWarning);
    EXPECT_EQ(xTermKey({QString(), 0, {}}, QStringLiteral("X"), QStringLiteral("y")), Key::Swallow);
}

TEST(ConstantField, Settling)
{
    // Worked rows: "5+" becomes "+5", because a trailing sign moves to the front. "12-3" with
    // caret 3 becomes "-123" with caret 4, because the sign moves to the front and the caret
    // shifts one right. With two signs the first stays ("+-3" gives "+3", "+5-" gives "+5"). "-0"
    // keeps only "-" once the zero goes. Letters, whether upper or lower case, are removed.
    const SettleRow rows[] = {
        {"", 0, "", 0},           {"?", 1, "?", 1},         {"+5", 2, "+5", 2},         {"-12", 3, "-12", 3},
        {"?5", 2, "5", 1},        {"5?", 1, "5", 1},        {"+?", 2, "+", 1},          {"?0", 2, "", 0},
        {"0", 1, "", 0},          {"05", 1, "5", 0},        {"00005", 1, "5", 0},       {"05", 0, "5", 0},
        {"-0", 2, "-", 1},        {"+05", 1, "+5", 1},      {"+0005", 1, "+5", 1},      {"+0000", 1, "+", 1},
        {"+105", 1, "+105", 1},   {"5+", 2, "+5", 2},       {"3-", 2, "-3", 2},         {"12-3", 3, "-123", 4},
        {"--3", 1, "-3", 2},      {"+5+", 3, "+5", 2},      {"-5+", 3, "-5", 2},        {"-+3", 2, "-3", 2},
        {"+5-", 3, "+5", 2},      {"+-3", 2, "+3", 2},      {"x3", 1, "3", 1},          {"X3", 1, "3", 1},
        {"000005", 0, "5", 0},    {"+000005", 1, "+5", 1},  {"123456", 6, "123456", 6}, {"1-23456", 2, "-123456", 3},
    };
    expectSettled(rows, [](Edit e) {
        // settleConstant needs an int lvalue as its third argument. These rows check only the text
        // and caret, so ps starts at 0 and is never read.
        int ps = 0;
        return settleConstant(e, x, ps);
    });
}

TEST(ConstantField, Keys)
{
    // Short names keep the wide row table readable.
    const Key T = Key::Take, S = Key::Swallow;
    // Unlike the x-term field, an empty field takes "+" and "-". A second sign is swallowed ("+5"
    // at caret 0) unless the existing sign is selected and would be replaced. "12345" takes a
    // sixth digit but "123456" refuses a seventh. With "+" selected in "+123456", "7" is still
    // swallowed while "-" is taken.
    const KeyRow rows[] = {
        {"", 0, "", "0", S},          {"", 0, "", "5", T},          {"", 0, "", "+", T},
        {"", 0, "", "-", T},          {"+", 1, "", "0", S},         {"+", 1, "", "5", T},
        {"+5", 0, "", "3", S},        {"+5", 0, "", "-", S},        {"+5", 0, "+", "-", T},
        {"+5", 0, "+", "3", T},       {"5", 1, "", "+", S},         {"5", 1, "", "-", S},
        {"5", 0, "", "-", T},         {"123456", 6, "", "7", S},    {"123456", 0, "", "+", T},
        {"+123456", 0, "+", "7", S},  {"+123456", 0, "+", "-", T},  {"12345", 5, "", "6", T},
        {"?", 1, "", "+", S},         {"?", 1, "", "5", T},         {"?", 0, "", "+", T},
        {"5", 1, "", "x", S},         {"5", 1, "", " ", S},         {"5", 1, "", ".", S},
    };
    // The failure message names the text, caret and key, because many rows share the same text.
    for (const auto& r : rows)
        EXPECT_EQ(constantKey({s(r.text), r.caret, s(r.selected)}, s(r.key)), r.verdict)
            << r.text << " caret " << r.caret << " key " << r.key;
    // The same editing codes as the x-term field are taken, here at caret 0 of "+5", where a digit
    // would be swallowed.
    for (int c : {8, 9, 13, 28, 29, 127}) EXPECT_EQ(constantKey({QStringLiteral("+5"), 0, {}}, code(c)), Key::Take);
    for (int c : {3, 30, 31}) EXPECT_EQ(constantKey({QStringLiteral("5"), 1, {}}, code(c)), Key::Swallow);
}

TEST(FactorField, SettlingAndKeys)
{
    // Worked rows: "?-" and a lone "+", " " or "0" all settle to an empty field at caret 0. " + 3"
    // loses its leading sign and blanks and becomes "3". A finished "x + 10" is left alone.
    const SettleRow rows[] = {
        {"?", 1, "?", 1},  {"?x", 2, "x", 1}, {"x?", 1, "x", 1}, {"?-", 2, "", 0},
        {"0", 1, "", 0},   {"+", 1, "", 0},   {" ", 1, "", 0},   {" + 3", 0, "3", 0},
        {"x + 10", 6, "x + 10", 6},
    };
    // settleFactor takes the Edit alone, with no letter, so it is passed directly without a
    // lambda.
    expectSettled(rows, settleFactor);
    // factorKey sees only the key and the letter, not the text or caret, so each key gets one
    // verdict wherever it is typed.
    for (const char* k : {"0", "9", "+", "-", " ", "x"}) EXPECT_EQ(factorKey(s(k), x), Key::Take) << k;
    for (const char* k : {"y", "Y", "(", ")", "?", "^", "/", ".", ","}) EXPECT_EQ(factorKey(s(k), x), Key::Swallow) << k;
    EXPECT_EQ(factorKey(QStringLiteral("X"), x), Key::CapsWarning);
    for (int c : {8, 9, 28, 29, 127}) EXPECT_EQ(factorKey(code(c), x), Key::Take) << c;
    // Unlike the x-term and constant fields, code 13 is swallowed here.
    for (int c : {3, 13, 30, 31}) EXPECT_EQ(factorKey(code(c), x), Key::Swallow) << c;
}

TEST(RootField, SettlingAndKeys)
{
    // A "?" beside other text is removed, as in the other fields. A lone "?" stays, and "-05"
    // keeps its leading zero.
    EXPECT_EQ(settleRoot({QStringLiteral("?-"), 2}).text, QStringLiteral("-"));
    EXPECT_EQ(settleRoot({QStringLiteral("0.5?"), 3}).text, QStringLiteral("0.5"));
    EXPECT_EQ(settleRoot({QStringLiteral("?"), 1}).text, QStringLiteral("?"));
    EXPECT_EQ(settleRoot({QStringLiteral("-05"), 3}).text, QStringLiteral("-05"));
    // rootKey is given the decimal separator: with "," the comma is taken, while "." and "+" are
    // swallowed.
    for (const char* k : {"0", "9", "-", ","}) EXPECT_EQ(rootKey(s(k), QStringLiteral(",")), Key::Take) << k;
    for (const char* k : {"+", " ", ".", "x", "X", "(", "/"}) EXPECT_EQ(rootKey(s(k), QStringLiteral(",")), Key::Swallow) << k;
}
