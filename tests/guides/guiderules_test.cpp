// The guides' shared rules without a window: judging a press, what a key does
// in an entry field, the text filter, the rearrange step's opening, rewrite and hints.
#include "engine/module1.h"
#include "guides/fieldfilter.h"
#include "guides/rearrange.h"
#include "guides/stepcheck.h"
#include "tests/support/testservices.h"
#include <gtest/gtest.h>

using namespace guide;

namespace {

// Builds a one-character key from a character code, so that control keys can stand beside typed
// characters.
QString key(int code) { return QString(QChar(code)); }

// A press is a prompt only when every entry is empty. Any entry at all, even a blank or a "?", is
// judged as text and compared exactly, apart from letter case.
TEST(GuideJudge, PromptRightOrWrong)
{
    struct Case { std::vector<QString> typed; Press press; } cases[] = {
        {{"", "", ""}, Press::Prompt},
        {{"2", "-7", "-4"}, Press::Right},
        {{"2", "-7", "-5"}, Press::Wrong},
        {{"2", "", ""}, Press::Wrong},
        // A mark or blanks are input, never a prompt.
        {{"?", "", ""}, Press::Wrong},
        {{" ", "", ""}, Press::Wrong},
        // Nothing is trimmed or read as a number.
        {{"02", "-7", "-4"}, Press::Wrong},
        {{"2 ", "-7", "-4"}, Press::Wrong},
    };
    for (const Case& c : cases) EXPECT_EQ(judgeTexts(c.typed, {"2", "-7", "-4"}), c.press) << c.typed[0].toStdString();
    // Letter case is ignored, as in all text comparisons.
    EXPECT_EQ(judgeTexts({"X^2 - 9"}, {"x^2 - 9"}), Press::Right);
}

// One key case: the field's rule, the key pressed, whether the field is read-only and empty, and
// the five effects expected.
struct KeyCase {
    const char* what;
    FieldRule rule;
    QString key;
    bool readOnly, empty;
    KeyEffects want;
};

// Every case uses the letter x and "." as the decimal point, and each of the five flags is checked
// on its own so a failure names the effect that differs.
void expectEffects(const KeyCase& c)
{
    KeyContext ctx;
    ctx.readOnly = c.readOnly;
    ctx.empty = c.empty;
    ctx.letter = QStringLiteral("x");
    ctx.decPt = QStringLiteral(".");
    const KeyEffects e = decideKey(c.rule, c.key, ctx);
    EXPECT_EQ(e.grey, c.want.grey) << c.what;
    EXPECT_EQ(e.prompt, c.want.prompt) << c.what;
    EXPECT_EQ(e.push, c.want.push) << c.what;
    EXPECT_EQ(e.capsWarning, c.want.capsWarning) << c.what;
    EXPECT_EQ(e.swallow, c.want.swallow) << c.what;
}

TEST(GuideFieldKeys, WhatEachKeyDoes)
{
    const FieldRule number = numberField(QStringLiteral("Please key in the three numbers."));
    // Passing false makes the number field refuse minus, as in the discriminant case below.
    const FieldRule noMinus = numberField(QStringLiteral("Please key in the numbers and click 'Continue'."), false);
    const FieldRule rearrange = rearrangeField();
    const FieldRule root = rootField(QStringLiteral("Please key in the final answers."), std::nullopt);
    // A copy of the root rule in which Return does not prompt.
    FieldRule returnOnly = root;
    returnOnly.promptOnReturn = false;
    // A field taking only the signs: digits are off and the extra keys are "+" and "-".
    FieldRule sign;
    sign.extraKeys = QStringLiteral("+-");
    sign.digits = false;
    // {grey, prompt, push, caps, swallow}
    const KeyCase cases[] = {
        {"digit in an empty field", number, "5", false, true, {true, true, false, false, false}},
        {"digit beside text", number, "5", false, false, {true, false, false, false, false}},
        {"letter refused, still grey", number, "a", false, false, {true, false, false, false, true}},
        {"minus", number, "-", false, false, {true, false, false, false, false}},
        {"plus refused", number, "+", false, false, {true, false, false, false, true}},
        {"blank refused", number, " ", false, false, {true, false, false, false, true}},
        {"decimal point refused", number, ".", false, false, {true, false, false, false, true}},
        {"question mark refused", number, "?", false, false, {true, false, false, false, true}},
        {"Enter refused", number, key(3), false, false, {true, false, false, false, true}},
        {"up arrow refused", number, key(30), false, false, {true, false, false, false, true}},
        {"down arrow refused", number, key(31), false, false, {true, false, false, false, true}},
        {"Backspace", number, key(8), false, false, {true, false, false, false, false}},
        {"Delete", number, key(127), false, false, {true, false, false, false, false}},
        {"left arrow", number, key(28), false, false, {true, false, false, false, false}},
        {"right arrow", number, key(29), false, false, {true, false, false, false, false}},
        {"Tab in an empty field prompts, no grey", number, key(9), false, true, {false, true, false, false, false}},
        {"Return pushes the step", number, key(13), false, false, {false, false, true, false, true}},
        {"Return in an empty field prompts, then pushes", number, key(13), false, true, {false, true, true, false, true}},
        {"Return in a read-only field does nothing", number, key(13), true, false, {false, false, false, false, true}},
        {"read-only field: no grey, no prompt", number, "5", true, true, {false, false, false, false, false}},
        {"Tab in a read-only field moves on", number, key(9), true, false, {false, false, false, false, false}},
        {"discriminant field refuses minus", noMinus, "-", false, false, {true, false, false, false, true}},
        {"rearrange: letter", rearrange, "x", false, false, {true, false, false, false, false}},
        {"rearrange: capital letter warns", rearrange, "X", false, false, {true, false, false, true, true}},
        {"rearrange: capital warns even read-only", rearrange, "X", true, false, {false, false, false, true, true}},
        {"rearrange: other capital refused silently", rearrange, "Y", false, false, {true, false, false, false, true}},
        {"rearrange: other letter refused", rearrange, "y", false, false, {true, false, false, false, true}},
        {"rearrange: caret sign", rearrange, "^", false, false, {true, false, false, false, false}},
        {"rearrange: plus", rearrange, "+", false, false, {true, false, false, false, false}},
        {"rearrange: blank", rearrange, " ", false, false, {true, false, false, false, false}},
        {"rearrange: no prompt of its own", rearrange, "2", false, true, {true, false, false, false, false}},
        {"rearrange: decimal point refused", rearrange, ".", false, false, {true, false, false, false, true}},
        {"root: decimal point", root, ".", false, false, {true, false, false, false, false}},
        {"root: comma is not the separator", root, ",", false, false, {true, false, false, false, true}},
        {"root: plus refused", root, "+", false, false, {true, false, false, false, true}},
        {"root: prompt", root, "1", false, true, {true, true, false, false, false}},
        {"Return only pushes where the step speaks alone", returnOnly, key(13), false, true, {false, false, true, false, true}},
        {"...other keys still prompt there", returnOnly, key(9), false, true, {false, true, false, false, false}},
        {"sign field: digit refused", sign, "5", false, false, {true, false, false, false, true}},
        {"sign field: minus", sign, "-", false, false, {true, false, false, false, false}},
        {"sign field: Backspace", sign, key(8), false, false, {true, false, false, false, false}},
    };
    for (const KeyCase& c : cases) expectEffects(c);
}

TEST(GuideFieldText, MarkAndLeadingCharacters)
{
    // tidy removes a "?" once other text stands beside it, moving the caret back one place if it
    // was after the mark. It then removes refused leading characters again and again, with the
    // caret going to 0.
    struct Case { const char* text; int caret; const char* refused; const char* out; int outCaret; } cases[] = {
        {"?", 1, "", "?", 1},         // the check's own mark stays
        {"3?", 1, "", "3", 1},        // typed before the mark
        {"?3", 2, "", "3", 1},        // typed after it
        {"?-12", 4, "", "-12", 3},
        {"12", 1, "", "12", 1},       // untouched, caret where it was
        {"0", 1, "0+ ", "", 0},
        {"+", 1, "0+ ", "", 0},
        {" ", 1, "0+ ", "", 0},
        {"03x^2", 1, "0+ ", "3x^2", 0},
        {"0 +3x", 1, "0+ ", "3x", 0}, // each removal runs the filter again
        {" - 2x^2", 7, "0+ ", "- 2x^2", 0},
        {"10x", 3, "0+ ", "10x", 3},  // a zero inside stays
        {"0", 1, "", "0", 1},         // only the rearrange field drops it
        {"?0x", 3, "0+ ", "x", 1},    // the mark goes first, then the zero; caret at the end
    };
    // Each case passes the text, the caret and the refused leading characters, and compares both
    // the tidied text and the new caret.
    for (const Case& c : cases) {
        const Tidied t = tidy(QString::fromLatin1(c.text), c.caret, QString::fromLatin1(c.refused));
        EXPECT_EQ(t.text, c.out) << c.text;
        EXPECT_EQ(t.caret, c.outCaret) << c.text;
    }
}

TEST(GuideRearrange, RewriteToTheSimplifiedSpacing)
{
    // rearranged puts a space around each sign and drops a coefficient 1 before the letter, but
    // not a constant 1. A leading minus becomes "- ", and the order of terms is kept.
    struct Case { const char* typed; const char* letter; const char* out; } cases[] = {
        {"1x^2-1x -6", "x", "x^2 - x - 6"},
        {"2x^2+3x-5", "x", "2x^2 + 3x - 5"},
        {"2x^2 + 3x - 5", "x", "2x^2 + 3x - 5"},
        {"3x+2x^2-5", "x", "3x + 2x^2 - 5"},
        {"x^2+5x+1", "x", "x^2 + 5x + 1"},   // a constant 1 stays
        {"-2x^2-3x+5", "x", "- 2x^2 - 3x + 5"},
        {"x^2+10x+21", "x", "x^2 + 10x + 21"},
        {"1t^2+1t-6", "t", "t^2 + t - 6"},
        {"3x^2-12", "x", "3x^2 - 12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rearranged(QString::fromLatin1(c.typed), QString::fromLatin1(c.letter)), c.out) << c.typed;
}

// Each case is put into question slot 3 and Module1 is reset on both sides, so no case leaves
// state behind.
class GuideOpening : public ::testing::Test {
protected:
    void SetUp() override { Module1.reset(); }
    void TearDown() override { Module1.reset(); }
    void sum(int cf, int c, const char* eq, const char* letter = "x")
    {
        Module1.N = 3;
        Module1.Cf = cf;
        Module1.C[3] = c;
        Module1.Eq[3] = QString::fromUtf8(eq);
        Module1.V[3] = QString::fromLatin1(letter);
    }
};

TEST_F(GuideOpening, WhenTheRearrangeStepIsOfferedAndWhatItSays)
{
    // rearrange says whether the opening offers the rearrange step. feedback and warning are the
    // opening's texts, and hint is the text checked through rearrangeHint.
    struct Case {
        const char* what; int cf, c; const char* eq;
        bool rearrange; const char* feedback; const char* warning; const char* hint;
    } cases[] = {
        {"standard form, nothing to divide", 1, -6, "x  – x – 6 = 0", false, "", "", ""},
        {"standard form, factor 2", 2, -10, "4x  + 6x – 10 = 0", true,
         "Divide both sides of the equation by 2. Key in the answer.",
         "Dividing each side of the equation by the highest common factor makes it simpler.",
         "Divide both sides of the equation by 2."},
        {"constant alone on the right", 1, 12, "2x  + 5x = 12", true,
         "Please re-arrange the equation in the form ax^2+ bx + c = 0.", "",
         "Arrange the equation in the form: ax^2 + bx + c = 0."},
        {"constant alone on the right, factor 2", 2, 10, "4x  + 6x = 10", true,
         "Divide both sides of the equation by 2. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0.",
         "Divide both sides of the equation by 2 and arrange it in the form: ax^2 + bx + c = 0."},
        {"constant first, signs changed", -1, 12, "12 + 5x – 2x  = 0", true,
         "Divide both sides of the equation by -1. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0.",
         "Divide both sides of the equation by -1 and arrange it in descending powers of x."},
        {"a negative constant first is still first", 1, -12, "–12 – 5x + 2x  = 0", true,
         "Please re-arrange the equation in the form ax^2+ bx + c = 0.", "",
         "Arrange the equation in the form: ax^2 + bx + c = 0."},
        {"a negative constant first, signs changed", -1, -3, "–3 + 7x – 2x  = 0", true,
         "Divide both sides of the equation by -1. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0.",
         "Divide both sides of the equation by -1 and arrange it in descending powers of x."},
        {"a hyphen for the sign", -1, -3, "-3 + 7x - 2x  = 0", true,
         "Divide both sides of the equation by -1. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0.",
         "Divide both sides of the equation by -1 and arrange it in descending powers of x."},
        {"the constant's digits elsewhere", 1, 12, "x  + 12x + 12 = 0", false, "", "", ""},
    };
    for (const Case& c : cases) {
        sum(c.cf, c.c, c.eq);
        // The opening is read from question 3, the slot that sum() fills.
        const Opening o = rearrangeOpening(3);
        EXPECT_EQ(o.rearrange, c.rearrange) << c.what;
        EXPECT_EQ(o.feedback, QString::fromUtf8(c.feedback)) << c.what;
        EXPECT_EQ(o.warning, QString::fromUtf8(c.warning)) << c.what;
        // The hint is checked only where the rearrange step is offered.
        if (c.rearrange) {
            EXPECT_EQ(rearrangeHint(3), QString::fromUtf8(c.hint)) << c.what;
        }
    }
}

TEST_F(GuideOpening, ConstantFirstHintNamesTheSumsLetter)
{
    // The hint names the sum's own letter, here t, instead of x.
    sum(-1, 12, "12 + 5t – 2t  = 0", "t");
    EXPECT_EQ(rearrangeHint(3), "Divide both sides of the equation by -1 and arrange it in descending powers of t.");
}

TEST_F(GuideOpening, TwoDecimalWarningOnlyForRootsThatAreNotWhole)
{
    // Roots of 3 and -2 are both whole, so there is no warning; changing one to -2.5 brings it,
    // with its example on a second line after "\r".
    Module1.N = 2;
    Module1.Ans1[2] = 3;
    Module1.Ans2[2] = -2;
    EXPECT_FALSE(twoDecimalWarning(2).has_value());
    Module1.Ans2[2] = -2.5;
    ASSERT_TRUE(twoDecimalWarning(2).has_value());
    EXPECT_EQ(*twoDecimalWarning(2), QStringLiteral("If an answer exceeds 2 decimal places, give the answer correct to 2 "
                                                    "decimal places.\rE.g. 2.995 must be entered as 3.00; not 3."));
}

} // namespace
