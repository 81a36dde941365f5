// The perfect-square guide driven as a pupil drives it: its opening values,
// the fields' change rules, each step's right, wrong and empty presses, and
// the hand-back to the practice window.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "guides/guide3.h"
#include "guides/stepcheck.h"
#include "tests/guides/guidefixture.h"
#include "tests/practice/drillfixture.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace vx;
using guidetest::fill;
namespace colour = guide::colour;

namespace {

const QColor LayoutGreen(24, 117, 52);
const QColor FocusGreen(23, 117, 51);
const QColor GoodGreen(43, 162, 64);

// Question n set as a*x² + b*x + c = 0 with its display text and roots.
void setSum(int n, int a, int b, int c, const char* eq, const char* letter)
{
    Module1.N = n;
    Module1.A[n] = a;
    Module1.B[n] = b;
    Module1.C[n] = c;
    Module1.Eq[n] = QString::fromUtf8(eq);
    Module1.V[n] = QString::fromLatin1(letter);
    const double s = std::sqrt(std::max(0.0, double(b) * b - 4.0 * a * c));
    Module1.Ans1[n] = (-b + s) / (2.0 * a);
    Module1.Ans2[n] = (-b - s) / (2.0 * a);
}

class Guide3Test : public guidetest::GuideTest {
protected:
    // The open guide is closed before Module1 is reset, and settle lets the close finish first.
    // The next test then starts with no guide window and fresh question state.
    void TearDown() override
    {
        if (Guide3* g = Guide3::existing()) g->closeNow();
        test::settle();
        Module1.reset();
    }

    // Question 1 prepared as "Guide Me" prepares it, and the guide opened on it.
    static Guide3* open(int a, int b, int c, const char* eq, const char* letter = "x")
    {
        // The guide takes its opening values from Module1, so question 1, SimplerEq and
        // GenerateFactors must all come before the window is opened.
        setSum(1, a, b, c, eq, letter);
        Module1.SimplerEq();
        Module1.GenerateFactors();
        return guidetest::reopen<Guide3>();
    }
    // An empty sign argument leaves the sign field cleared, and a cleared sign field shows "+/-".
    // A non-empty sign is typed rather than set, so it goes through the field's key rule.
    static void pattern(Guide3* g, const char* a1, const char* sign, const char* a2, const char* b1, const char* b2)
    {
        fill(g->EditField2, a1);
        g->EditField3->setText(QString());
        if (*sign) test::type(g->EditField3, QString::fromUtf8(sign));
        fill(g->EditField4, a2);
        fill(g->EditField5, b1);
        fill(g->EditField6, b2);
        g->PushButton1->Push();
    }
    // 9x² + 12x + 4 = 0 brought to its factor row.
    static Guide3* atFactor()
    {
        // 9x² + 12x + 4 is (3x + 2)², so the pattern 3x + 3x with 2 and 2 is the right answer and
        // moves the guide on.
        Guide3* g = open(9, 12, 4, "9x  + 12x + 4 = 0");
        pattern(g, "3x", "+", "3x", "2", "2");
        return g;
    }
};

// ---------------------------------------------------------------- opening

TEST_F(Guide3Test, NoEntryFieldHasABorder)
{
    // Each EditField among the window's controls is checked, and its name is printed on failure.
    Guide3* g = open(1, 6, 9, "x  + 6x + 9 = 0");
    for (const auto& c : g->controls()) {
        if (auto* f = dynamic_cast<EditField*>(c.get())) {
            EXPECT_FALSE(f->hasBorder()) << f->name().toStdString();
        }
    }
}

TEST_F(Guide3Test, OpeningValues)
{
    // Expected fields per equation are Ar, Cr, their texts, the sign, the root and the factor text
    // Qu. For 2x² + 12x + 18 they match x² + 6x + 9 (1, 3, root -3) because the common factor 2 is
    // divided out. For 9y² – 12y + 4 the four "=" labels read "y =".
    struct Case {
        int a, b, c; const char* eq; const char* letter;
        int ar, cr; const char* ars; const char* sign; const char* crs; double ans; const char* qu;
    } cases[] = {
        {1, 6, 9, "x  + 6x + 9 = 0", "x", 1, 3, "x", "+", "3", -3, "x + 3"},
        {4, -4, 1, "4x  – 4x + 1 = 0", "x", 2, 1, "2x", "-", "1", 0.5, "2x - 1"},
        {9, 6, 1, "9x  + 6x + 1 = 0", "x", 3, 1, "3x", "+", "1", -1.0 / 3, "3x + 1"},
        {2, 12, 18, "2x  + 12x + 18 = 0", "x", 1, 3, "x", "+", "3", -3, "x + 3"},
        {9, -12, 4, "9y  – 12y + 4 = 0", "y", 3, 2, "3y", "-", "2", 2.0 / 3, "3y - 2"},
    };
    for (const Case& c : cases) {
        Guide3* g = open(c.a, c.b, c.c, c.eq, c.letter);
        ASSERT_NE(g, nullptr) << c.eq;
        EXPECT_EQ(g->Ar, c.ar) << c.eq;
        EXPECT_EQ(g->Cr, c.cr) << c.eq;
        EXPECT_EQ(g->Ars, c.ars) << c.eq;
        EXPECT_EQ(g->BSign, c.sign) << c.eq;
        EXPECT_EQ(g->Crs, c.crs) << c.eq;
        EXPECT_DOUBLE_EQ(g->TheAns, c.ans) << c.eq;
        EXPECT_EQ(g->StAns, guideRootText(c.ans)) << c.eq;
        EXPECT_EQ(g->Qu, c.qu) << c.eq;
        for (StaticText* t : {g->StaticText2, g->StaticText14, g->StaticText15, g->StaticText16})
            EXPECT_EQ(t->text(), QString::fromLatin1(c.letter) + " =") << c.eq;
    }
    // Two decimals at most, written as they are: 0.5, not 0.50.
    EXPECT_EQ(open(4, -4, 1, "4x  – 4x + 1 = 0")->StAns, "0.5");
    // A third cannot be written out in two decimals, so the expected text comes from the same
    // formatter rather than a literal.
    EXPECT_EQ(open(9, 6, 1, "9x  + 6x + 1 = 0")->StAns, Module1_t::TwoDecimalPlaces(-1.0 / 3));
}

TEST_F(Guide3Test, FirstStepAndItsMessages)
{
    // When rearrange is set, the guide opens on the rearrange row (EditField11 and PushButton3)
    // instead of the pattern row, and the feedback colour changes. A negative leading coefficient
    // is handled like a common factor of -1.
    struct Case {
        const char* what; int a, b, c; const char* eq; bool rearrange; const char* feedback; const char* warning;
    } cases[] = {
        {"standard form", 1, 6, 9, "x  + 6x + 9 = 0", false, "Please key in the answer and press Tab.",
         "Re-write the left hand side of the equation in the format of the formula."},
        {"common factor", 2, 12, 18, "2x  + 12x + 18 = 0", true, "Divide both sides of the equation by 2. Key in the answer.",
         "Dividing each side of the equation by the highest common factor makes it simpler."},
        {"constant first", 1, 6, 9, "9 + 6x + x  = 0", true, "Please re-arrange the equation in the form ax^2+ bx + c = 0.", ""},
        {"negated, constant last", -1, 6, -9, "–x  + 6x – 9 = 0", true,
         "Divide both sides of the equation by -1. Key in the answer.",
         "Dividing each side of the equation by the highest common factor makes it simpler."},
    };
    for (const Case& c : cases) {
        Guide3* g = open(c.a, c.b, c.c, c.eq);
        EXPECT_EQ(g->title(), "Vantorix");
        EXPECT_EQ(g->StaticText13->text(), c.feedback) << c.what;
        EXPECT_EQ(g->StaticText13->textColor(), c.rearrange ? LayoutGreen : FocusGreen) << c.what;
        EXPECT_EQ(g->Warning->text(), c.warning) << c.what;
        EXPECT_EQ(g->EditField11->visible(), c.rearrange) << c.what;
        EXPECT_EQ(g->PushButton3->visible(), c.rearrange) << c.what;
        EXPECT_EQ(g->EditField2->visible(), !c.rearrange) << c.what;
        EXPECT_EQ(g->PushButton1->visible(), !c.rearrange) << c.what;
        EXPECT_EQ(g->focusedField(), c.rearrange ? g->EditField11 : g->EditField2) << c.what;
        EXPECT_FALSE(g->EditField7->visible() || g->EditField1->visible()) << c.what;
        // The sign field always opens on its "+/-" placeholder.
        EXPECT_EQ(g->EditField3->text(), "+/-");
        EXPECT_EQ(g->CButton->caption(), "Exit Guide");
        EXPECT_TRUE(g->PushButton5->visible());
    }
}

// ---------------------------------------------------------------- field rules

TEST_F(Guide3Test, AFieldRule)
{
    // settledA keeps one letter and moves any digits in front of it ("x3x" gives 3x). Digits after
    // the letter are dropped ("3x5" gives 3x), and a leading zero goes ("05" gives 5, a lone "0"
    // gives nothing). "?" survives only alone. A letter other than the question's is left
    // untouched ("x3" with y).
    struct Case { const char* text; const char* letter; const char* settled; } cases[] = {
        {"xx", "x", "x"}, {"3xx", "x", "3x"}, {"x3x", "x", "3x"}, {"3x5", "x", "3x"}, {"x5", "x", "x"},
        {"05", "x", "5"}, {"0", "x", ""}, {"?3", "x", "3"}, {"3?", "x", "3"}, {"?", "x", "?"},
        {"", "x", ""}, {"12", "x", "12"}, {"yy", "y", "y"}, {"3y", "y", "3y"}, {"x3", "y", "x3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(perfectsquare::settledA(QString::fromLatin1(c.text), QString::fromLatin1(c.letter)), c.settled) << c.text;
    // The caret stays in front of the letter: x then 3 gives 3x.
    Guide3* g = open(9, 12, 4, "9x  + 12x + 4 = 0");
    // Typing x and then 3 gives 3x, not x3, because the caret stays in front of the letter.
    test::type(g->EditField2, QStringLiteral("x3"));
    EXPECT_EQ(g->EditField2->text(), "3x");
    // A lone zero in a second a field is emptied just as in the first.
    fill(g->EditField4, "0");
    EXPECT_EQ(g->EditField4->text(), "");
    EXPECT_EQ(g->defaultButton(), g->PushButton1);
}

TEST_F(Guide3Test, SignAndBFieldRules)
{
    // The last sign typed wins ("+-" gives -), and an empty field falls back to the placeholder.
    struct Case { const char* text; const char* settled; } cases[] = {
        {"+", "+"}, {"-", "-"}, {"++", "+"}, {"--", "-"}, {"+-", "-"}, {"-+", "+"}, {"", "+/-"}, {"+/-", "+/-"},
    };
    for (const Case& c : cases) EXPECT_EQ(perfectsquare::settledSign(QString::fromLatin1(c.text)), c.settled) << c.text;

    Guide3* g = open(1, 6, 9, "x  + 6x + 9 = 0");
    // Focusing the sign field selects its whole placeholder, so a typed sign replaces it.
    g->EditField3->setFocus();
    EXPECT_EQ(g->EditField3->selText(), "+/-");
    test::type(g->EditField3, QStringLiteral("+"));
    EXPECT_EQ(g->EditField3->text(), "+");
    test::type(g->EditField3, QStringLiteral("-"));
    EXPECT_EQ(g->EditField3->text(), "-");
    g->EditField3->setText(QString());
    EXPECT_EQ(g->EditField3->text(), "+/-");
    // The sign field takes signs only: no digit replaces "+/-" or joins a sign.
    g->EditField3->setFocus();
    test::type(g->EditField3, QStringLiteral("5"));
    EXPECT_EQ(g->EditField3->text(), "+/-");
    // The digit in "+2" is refused and only the sign stays.
    test::type(g->EditField3, QStringLiteral("+2"));
    EXPECT_EQ(g->EditField3->text(), "+");
    // Letters go nowhere in the sign and b fields; a b field keeps a leading zero.
    test::type(g->EditField5, QStringLiteral("x0a5"));
    EXPECT_EQ(g->EditField5->text(), "05");
    // The capital of the letter beeps in an a field only.
    const int beeps = test::ts().beeps;
    test::type(g->EditField2, QStringLiteral("X"));
    EXPECT_EQ(test::ts().beeps, beeps + 1);
    EXPECT_EQ(g->Warning->text(), "Please release Caps Lock or Shift key. Use only lower case letters.");
    EXPECT_TRUE(g->EditField2->text().isEmpty());
}

// ---------------------------------------------------------------- pattern

TEST_F(Guide3Test, PatternCheck)
{
    // All a and b fields empty: the red prompt, nothing marked, not yet guided.
    Guide3* g = open(4, -12, 9, "4x  – 12x + 9 = 0");
    // With every a and b field empty the press is not counted as a try, so GuideUse stays 0.
    pattern(g, "", "-", "", "", "");
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answers.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::PromptRed);
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_EQ(g->EditField2->text(), "");
    EXPECT_EQ(g->focusedField(), g->EditField2);

    // One entry: the rest are marked, the sign still "+/-" turns red.
    pattern(g, "2x", "", "", "", "");
    EXPECT_EQ(Module1.GuideUse, 1);
    EXPECT_EQ(g->StaticText13->text(), "The wrong answers are in red. Try again.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::WrongGrey);
    EXPECT_EQ(g->EditField2->textColor(), colour::Black);
    for (EditField* f : {g->EditField4, g->EditField5, g->EditField6}) {
        EXPECT_EQ(f->text(), "?") << f->name().toStdString();
        EXPECT_EQ(f->textColor(), colour::Red);
    }
    EXPECT_EQ(g->EditField3->textColor(), colour::Red);
    EXPECT_EQ(g->focusedField(), g->EditField3);
    EXPECT_FALSE(g->defaultButton());

    // Only the sign wrong.
    pattern(g, "2x", "+", "2x", "3", "3");
    EXPECT_EQ(g->EditField3->textColor(), colour::Red);
    EXPECT_EQ(g->EditField6->textColor(), colour::Black);
    EXPECT_EQ(g->focusedField(), g->EditField3);
    EXPECT_FALSE(g->EditField7->visible());

    // Right: frozen on the window's colour, the factor row opens.
    pattern(g, "2x", "-", "2x", "3", "3");
    EXPECT_EQ(g->StaticText13->text(), "Excellent! All your answers are correct!");
    // In the guide's green, not the grey of the wrong try before.
    EXPECT_EQ(g->StaticText13->textColor(), GoodGreen);
    EXPECT_EQ(g->Warning->text(), "Use one of the formulas above to find the right answer.");
    for (EditField* f : {g->EditField2, g->EditField3, g->EditField4, g->EditField5, g->EditField6}) {
        EXPECT_TRUE(f->readOnly());
        EXPECT_EQ(f->backColor(), colour::Accepted);
    }
    EXPECT_FALSE(g->PushButton1->visible());
    EXPECT_TRUE(g->PushButton2->visible() && g->StaticText12->visible() && g->StaticText9->visible());
    EXPECT_EQ(g->focusedField(), g->EditField7);
}

TEST_F(Guide3Test, PatternTakesALeadingOneBeforeTheLetter)
{
    // "1x" is accepted as the letter alone and shown as "x", so the factor row opens.
    Guide3* g = open(1, -10, 25, "x  – 10x + 25 = 0");
    pattern(g, "1x", "-", "x", "5", "5");
    EXPECT_EQ(g->EditField2->text(), "x");
    EXPECT_TRUE(g->EditField7->visible());
    // Return in the frozen row does nothing.
    test::press(g->EditField2, Qt::Key_Return);
    EXPECT_EQ(g->focusedField(), g->EditField7);
}

// ---------------------------------------------------------------- factor and root

TEST_F(Guide3Test, FactorStep)
{
    Guide3* g = atFactor();
    // Blanks only: the empty prompt, and the field is emptied.
    fill(g->EditField7, "3x");
    // A factor of spaces only counts as empty: the field is cleared and the red prompt shown.
    g->EditField7->setText(QStringLiteral("   "));
    g->PushButton2->Push();
    EXPECT_EQ(g->EditField7->text(), "");
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answer.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::PromptRed);

    // Terms in another order are wrong, shown spaced and red.
    fill(g->EditField7, "2+3x");
    g->PushButton2->Push();
    EXPECT_EQ(g->EditField7->text(), "2 + 3x");
    EXPECT_EQ(g->EditField7->textColor(), colour::Red);
    EXPECT_EQ(g->StaticText13->text(), "Oh no! Your answer is wrong. Please try again.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::WrongGrey);

    // A leading sign or zero never stays.
    fill(g->EditField7, "-03x+2");
    EXPECT_EQ(g->EditField7->text(), "3x+2");
    test::press(g->EditField7, Qt::Key_Return);
    EXPECT_EQ(g->EditField7->text(), "3x + 2");
    EXPECT_EQ(g->StaticText13->text(), "Good. Your answer is correct.");
    EXPECT_EQ(g->StaticText13->textColor(), GoodGreen);
    EXPECT_TRUE(g->EditField7->readOnly());
    // The solved factor is shown as an equation, then split into term and right side: 3x = -2.
    EXPECT_EQ(g->StaticText14->text(), "(3x + 2) = 0");
    EXPECT_EQ(g->StaticText15->text(), "3x =");
    EXPECT_EQ(g->StaticText16->text(), "-2");
    EXPECT_TRUE(g->StaticText15->visible() && g->StaticText16->visible() && g->StaticText2->visible());
    EXPECT_EQ(g->Warning->text(), "Now calculate the value of x.");
    EXPECT_FALSE(g->PushButton2->visible());
    EXPECT_EQ(g->focusedField(), g->EditField1);
    // GuideUse stays at 1 after the earlier wrong factor, however many tries follow.
    EXPECT_EQ(Module1.GuideUse, 1);
}

TEST_F(Guide3Test, FactorStepTermLine)
{
    // A factor whose letter carries no coefficient (x - 5) skips the term line. 3x - 2 shows it
    // with right side 2.
    struct Case { int a, b, c; const char* eq; const char* pat[5]; const char* factor; bool termLine; const char* right; }
    cases[] = {
        {1, -10, 25, "x  – 10x + 25 = 0", {"x", "-", "x", "5", "5"}, "x-5", false, ""},
        {9, -12, 4, "9x  – 12x + 4 = 0", {"3x", "-", "3x", "2", "2"}, "3x-2", true, "2"},
    };
    for (const Case& c : cases) {
        Guide3* g = open(c.a, c.b, c.c, c.eq);
        pattern(g, c.pat[0], c.pat[1], c.pat[2], c.pat[3], c.pat[4]);
        fill(g->EditField7, c.factor);
        g->PushButton2->Push();
        EXPECT_TRUE(g->StaticText14->visible()) << c.eq;
        EXPECT_EQ(g->StaticText15->visible(), c.termLine) << c.eq;
        EXPECT_EQ(g->StaticText16->visible(), c.termLine) << c.eq;
        if (c.termLine) EXPECT_EQ(g->StaticText16->text(), c.right) << c.eq;
    }
}

TEST_F(Guide3Test, ReturnInTheEmptyRootFieldOnlyChecks)
{
    // The root 0.5 is not whole: a key in the empty field would bring the hint.
    Guide3* g = open(4, -4, 1, "4x  – 4x + 1 = 0");
    pattern(g, "2x", "-", "2x", "1", "1");
    fill(g->EditField7, "2x-1");
    g->PushButton2->Push();
    // Return alone checks the empty field as wrong, but it brings no hint because no key was typed
    // in it.
    test::press(g->EditField1, Qt::Key_Return);
    EXPECT_EQ(g->StaticText13->text(), "No, that's not the answer. Please try again.");
    EXPECT_EQ(g->Warning->text(), "Now calculate the value of x.");
    EXPECT_EQ(g->EditField1->text(), "");
}

TEST_F(Guide3Test, TabFollowsTheLayoutsFocusOrder)
{
    Guide3* g = atFactor();
    // Pattern fields first, then the rearrange, root and factor fields: from
    // the root field Tab reaches the done factor field, which hands it back.
    fill(g->EditField7, "3x+2");
    g->PushButton2->Push();
    ASSERT_EQ(g->focusedField(), g->EditField1);
    // From the root field, Tab reaches the finished factor field, which passes focus straight
    // back.
    test::press(g->EditField1, Qt::Key_Tab);
    EXPECT_EQ(g->focusedField(), g->EditField1);
}

TEST_F(Guide3Test, RootStepHandsTheOneRootBack)
{
    Window1* w = Window1::instance();
    // A second answer is preset so the root step can be seen to clear it.
    w->Answer2->setText(QStringLiteral("7"));
    Guide3* g = open(4, -4, 1, "4x  – 4x + 1 = 0");
    pattern(g, "2x", "-", "2x", "1", "1");
    fill(g->EditField7, "2x-1");
    g->PushButton2->Push();
    // Blanks and "+" cannot be typed; the text is compared as typed.
    for (const char* wrong : {"", "0.50", "02.5", "1/2"}) {
        fill(g->EditField1, wrong);
        g->PushButton7->Push();
        EXPECT_EQ(g->StaticText13->text(), "No, that's not the answer. Please try again.") << wrong;
        EXPECT_EQ(g->StaticText13->textColor(), GoodGreen) << wrong;
        EXPECT_EQ(g->EditField1->textColor(), colour::Red) << wrong;
        EXPECT_EQ(g->focusedField(), g->EditField1);
    }
    // The blank and the plus are dropped as typed, leaving 0.5.
    fill(g->EditField1, "+ 0.5");
    EXPECT_EQ(g->EditField1->text(), "0.5");
    // The root is not whole: the first key in the empty field shows the hint.
    EXPECT_TRUE(g->Warning->text().startsWith("If an answer exceeds 2 decimal places"));
    g->PushButton7->Push();
    // On the right root the guide shows Done, freezes the field, clears focus and writes the root
    // into the practice window's first answer.
    EXPECT_EQ(g->StaticText13->text(), "Good. You've got it! Click 'Done'");
    EXPECT_EQ(g->CButton->caption(), "Done");
    EXPECT_TRUE(g->Warning->text().isEmpty());
    EXPECT_TRUE(g->StaticText19->visible());
    EXPECT_TRUE(g->EditField1->readOnly());
    EXPECT_EQ(g->EditField1->backColor(), colour::Accepted);
    EXPECT_FALSE(g->PushButton7->visible());
    EXPECT_EQ(g->focusedField(), nullptr);
    EXPECT_EQ(w->Answer1->text(), "0.5");
    // A stale second answer would spoil a rightly guided one-root sum.
    EXPECT_EQ(w->Answer2->text(), "");
}

// ---------------------------------------------------------------- rearrange

TEST_F(Guide3Test, RearrangeStep)
{
    Guide3* g = open(2, 12, 18, "2x  + 12x + 18 = 0");
    // An empty check only prompts and is not counted as a try.
    g->PushButton3->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answer.");
    EXPECT_EQ(Module1.GuideUse, 0);
    // One entry has the wrong term order and the other lacks the caret before the power. Each
    // wrong try repeats the divisor 2 in the warning.
    for (const char* wrong : {"9+6x+x^2", "x2+6x+9"}) {
        fill(g->EditField11, wrong);
        g->PushButton3->Push();
        EXPECT_EQ(g->EditField11->textColor(), colour::Red) << wrong;
        EXPECT_EQ(g->StaticText13->text(), "Sorry your answer is wrong. Please try again.");
        EXPECT_EQ(g->Warning->text(), "Divide both sides of the equation by 2.");
    }
    EXPECT_EQ(Module1.GuideUse, 1);
    // A leading 1 and stray blanks still match x^2 + 6x + 9, and Return checks like the button.
    fill(g->EditField11, "1x ^2 + 6 x+9");
    test::press(g->EditField11, Qt::Key_Return);
    EXPECT_FALSE(g->EditField11->visible() || g->StaticText47->visible() || g->PushButton3->visible());
    EXPECT_FALSE(g->Canvas5->visible());
    EXPECT_EQ(g->Warning->text(), "Now write the left hand side of the equation in the format of the formula.");
    EXPECT_TRUE(g->PushButton1->visible() && g->EditField6->visible());
    EXPECT_EQ(g->focusedField(), g->EditField2);
    // The pattern is then judged against the simplified x² + 6x + 9.
    pattern(g, "x", "+", "x", "3", "3");
    EXPECT_TRUE(g->EditField7->visible());
}

// ---------------------------------------------------------------- leaving

TEST_F(Guide3Test, GuideMeToDoneMarksTheSumAsGuided)
{
    using namespace drilltest;
    // A practice run is opened and started from the drill fixture, and the current question is
    // then overwritten with x² + 6x + 9 and its text answers.
    Window1* w = openRun(1);
    start(w);
    const int n = Module1.N;
    setSum(n, 1, 6, 9, "x  + 6x + 9 = 0", "x");
    Module1.Ans1s = Module1.Ans2s = QStringLiteral("-3");
    w->GuideButton->Push();
    Guide3* g = Guide3::existing();
    ASSERT_NE(g, nullptr);
    pattern(g, "x", "+", "x", "3", "3");
    fill(g->EditField7, "x+3");
    g->PushButton2->Push();
    fill(g->EditField1, "-3");
    g->PushButton7->Push();
    // Done after a complete guided solution closes the guide and marks the question " G". It adds
    // one guide mark, resets GuideUse and disables the Guide Me button.
    g->CButton->Push();
    test::settle();
    EXPECT_EQ(Guide3::existing(), nullptr);
    EXPECT_EQ(Module1.Indicator[n], " G");
    EXPECT_EQ(Module1.GuideMarks, 1);
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_FALSE(w->GuideButton->enabled());
}

TEST_F(Guide3Test, ExitGuideAndOtherMethods)
{
    Window1* w = Window1::instance();
    w->Answer1->setText(QStringLiteral("4"));
    w->Answer2->setText(QStringLiteral("5"));
    Guide3* g = open(1, 6, 9, "x  + 6x + 9 = 0");
    // One entry counts as a try, so GuideUse is 1. Exit Guide leaves both preset answers
    // untouched.
    pattern(g, "x", "", "", "", "");
    g->CButton->Push();
    test::settle();
    EXPECT_EQ(Guide3::existing(), nullptr);
    EXPECT_EQ(w->Answer1->text(), "4");
    EXPECT_EQ(w->Answer2->text(), "5");
    EXPECT_EQ(Module1.GuideUse, 1);

    // The guide reopens with empty fields.
    g = open(1, 6, 9, "x  + 6x + 9 = 0");
    EXPECT_EQ(g->EditField2->text(), "");
    // The other-methods button closes the guide and clears both answers. GuideUse keeps the count
    // from before.
    g->PushButton5->Push();
    test::settle();
    EXPECT_EQ(Guide3::existing(), nullptr);
    EXPECT_EQ(w->Answer1->text(), "");
    EXPECT_EQ(w->Answer2->text(), "");
    EXPECT_EQ(Module1.GuideUse, 1);
    // The factorisation guide opens, or waits while the program lacks it.
    Window* other = WindowRegister::find(QStringLiteral("Guide1"));
    EXPECT_TRUE(other || pendingRequests().contains(QStringLiteral("Guide1")));
    // Closing the factorisation guide keeps it from leaking into later tests.
    if (other) other->closeNow();
}

} // namespace
