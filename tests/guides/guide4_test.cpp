// The square-root guide driven as a pupil drives it: its opening values and
// method choice, Method 1's constant, divisor and root steps, Method 2's
// rearrange, square-terms, factor and root steps, and the ways out.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "guides/guide2.h"
#include "guides/guide4.h"
#include "guides/stepcheck.h"
#include "tests/guides/guidefixture.h"
#include "tests/practice/drillfixture.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace vx;
using guidetest::fill;
namespace colour = guide::colour;

namespace {

// Each test builds one question in Module1 and opens Guide4 on it. TearDown puts the window and
// the shared state back, so that no guide, method code or question carries into the next test.
class Guide4Test : public guidetest::GuideTest {
protected:
    // Guide2 is closed as well because Do By Formula opens it. settle lets the closing finish
    // before the popup's method code is put back to 0 and Module1 is reset.
    void TearDown() override
    {
        // Both pointers are cast to Window* so they fit one initializer list; existing() is null
        // when that guide is not open, hence the check.
        for (Window* w : {static_cast<Window*>(Guide4::existing()), static_cast<Window*>(Guide2::existing())})
            if (w) w->closeNow();
        test::settle();
        Window1::instance()->PopupMenu1->setListIndex(0);
        Module1.reset();
    }

    // Question 1, a*x² + c = 0, prepared as "Guide Me" prepares it under the
    // method code, and the guide opened on it.
    static Guide4* open(int a, int c, const char* eq, int method = 0, const char* letter = "x")
    {
        // The method code must be set before reopen, because the guide reads it while opening; the
        // opening test shows code 1 offering Method 2 alone on x² – 9.
        Window1::instance()->PopupMenu1->setListIndex(method);
        Module1.N = 1;
        Module1.A[1] = a;
        Module1.B[1] = 0;
        Module1.C[1] = c;
        Module1.Eq[1] = QString::fromUtf8(eq);
        Module1.V[1] = QString::fromLatin1(letter);
        // The roots come from the square-root formula on a and c, e.g. a = 4, c = -9 gives
        // sqrt(2.25) = 1.5 and -1.5. Every question here gives a and c opposite signs, so the
        // radicand is positive.
        Module1.Ans1[1] = std::sqrt(-double(c) / a);
        Module1.Ans2[1] = -Module1.Ans1[1];
        Module1.Factor1.clear();
        Module1.Factor2.clear();
        // SimplerEq runs first because the test on the next line reads Ac and Cc after it.
        Module1.SimplerEq();
        // Factors are generated only when the root of -4·Ac·Cc equals its own rounding: a product
        // of 144 gives 12 and passes, while 60 gives about 7.75 and leaves Factor1 and Factor2
        // empty.
        if (std::sqrt(-4 * Module1.Ac * Module1.Cc) == std::round(std::sqrt(-4 * Module1.Ac * Module1.Cc)))
            Module1.GenerateFactors();
        // reopen closes any Guide4 already open, so the opening runs again on the values just set.
        return guidetest::reopen<Guide4>();
    }
    // Most steps judge two entries at once, so this keys both the way a pupil would and then
    // presses the step's button.
    static void two(EditField* a, const char* ta, EditField* b, const char* tb, PushButton* ok)
    {
        fill(a, ta);
        fill(b, tb);
        ok->Push();
    }
    // 4x² – 9 = 0 worked up to its root fields, by either method; the roots ±1.5 are not whole.
    static Guide4* atTheRoots(bool method1)
    {
        Guide4* g = open(4, -9, "4x  – 9 = 0");
        if (method1) {
            fill(g->EditField3, "9");
            g->PushButton1->Push();
            fill(g->EditField5, "4");
            g->PushButton2->Push();
        } else {
            two(g->EditField12, "2x", g->EditField13, "3", g->PushButton3);
            two(g->EditField1, "2x+3", g->EditField10, "2x-3", g->PushButton4);
        }
        return g;
    }
    // The expected text is the text as the check leaves it: spacing may be rewritten, and an empty
    // field becomes "?". The field's name is streamed so a failure shows which field it was.
    static void expectRed(EditField* f, const char* text)
    {
        EXPECT_EQ(f->textColor(), colour::Red) << f->name().toStdString();
        EXPECT_EQ(f->text(), QString::fromUtf8(text)) << f->name().toStdString();
    }
};

// ---------------------------------------------------------------- opening

TEST_F(Guide4Test, OpeningValuesAndMethodChoice)
{
    // Offer names which method's fields the opening shows: Method1 alone, Method2 alone or Both.
    enum Offer { Method1, Method2, Both };
    // deter is the expected radicand text, r1 and r2 the roots as text, and rearrange whether
    // Method 2 opens at its rearrange field rather than at the square terms.
    struct Case {
        int a, c; const char* eq; int method;
        const char* deter; QString r1, r2; Offer offer; bool rearrange;
    } cases[] = {
        {4, -9, "4x  – 9 = 0", 0, "2.25", "1.5", "-1.5", Both, false},
        {16, -1, "16x  – 1 = 0", 0, "(1 ÷ 16)", "0.25", "-0.25", Both, false},
        {3, -5, "3x  – 5 = 0", 0, "(5 ÷ 3)", guideRootText(std::sqrt(5.0 / 3)), guideRootText(-std::sqrt(5.0 / 3)), Method1, false},
        {-3, 5, "–3x  + 5 = 0", 0, "(5 ÷ 3)", guideRootText(std::sqrt(5.0 / 3)), guideRootText(-std::sqrt(5.0 / 3)), Method1, false},
        {2, -18, "2x  – 18 = 0", 0, "9", "3", "-3", Both, true},
        {1, -9, "x  – 9 = 0", 1, "9", "3", "-3", Method2, false},
        {1, -2, "x  – 2 = 0", 1, "2", "1.41", "-1.41", Method1, false},
    };
    // Every case reopens the guide from scratch, so no case depends on the one before it.
    for (const Case& c : cases) {
        Guide4* g = open(c.a, c.c, c.eq, c.method);
        ASSERT_NE(g, nullptr) << c.eq;
        EXPECT_EQ(g->title(), "Vantorix");
        EXPECT_EQ(g->DeterS, QString::fromUtf8(c.deter)) << c.eq;
        EXPECT_EQ(g->SpA1s, c.r1) << c.eq;
        EXPECT_EQ(g->SpA2s, c.r2) << c.eq;
        // m1 holds whenever Method 1 is on offer, alone or with the other; m2 likewise for Method
        // 2.
        const bool m1 = c.offer != Method2, m2 = c.offer != Method1;
        EXPECT_EQ(g->EditField3->visible(), m1) << c.eq;
        EXPECT_EQ(g->StaticText43->visible(), m1) << c.eq;
        EXPECT_EQ(g->StaticText47->visible(), m2) << c.eq;
        EXPECT_EQ(g->StaticText30->visible(), m2) << c.eq;
        EXPECT_EQ(g->StaticText9->visible(), c.offer == Both) << c.eq;
        EXPECT_EQ(g->StaticText3->visible(), c.offer == Both) << c.eq;
        // EditField9 is the rearrange field and EditField12 the first square-term field; when
        // Method 2 is offered exactly one of them is visible, and neither otherwise.
        EXPECT_EQ(g->EditField9->visible(), m2 && c.rearrange) << c.eq;
        EXPECT_EQ(g->EditField12->visible(), m2 && !c.rearrange) << c.eq;
        EXPECT_EQ(g->StaticText10->text(), c.offer == Method1
                      ? "This equation can be solved more easily using the method below:"
                      : "Some equations can be solved by taking square roots or by using this formula:") << c.eq;
        // Focus goes to Method 1's constant field whenever Method 1 is offered; with Method 2
        // alone it lands elsewhere.
        if (m1) EXPECT_EQ(g->focusedField(), g->EditField3) << c.eq;
        else EXPECT_NE(g->focusedField(), g->EditField3) << c.eq;
        // PushButton5 is Do By Formula, which is disabled only when the method code is 1.
        EXPECT_EQ(g->PushButton5->enabled(), c.method != 1) << c.eq;
        EXPECT_EQ(g->StaticText13->textColor(), QColor(24, 117, 52)) << c.eq;
        EXPECT_EQ(g->CButton->caption(), "Exit Guide");
    }
    // The factors as the factor step expects them; no question's texts touched.
    Module1.An1[1] = QStringLiteral("3");
    Guide4* g = open(4, -9, "4x  – 9 = 0");
    EXPECT_EQ(Module1.An1[0], "2x + 3");
    EXPECT_EQ(Module1.An2[0], "2x - 3");
    EXPECT_EQ(Module1.An1[1], "3");
    // The constant step's prompt is the guide's first.
    EXPECT_EQ(g->StaticText13->text(), "Please key in the answer and click 'Continue'.");
    EXPECT_EQ(g->Warning->text(), "(Add 9 to each side of the equation.)");
}

// Method code 1 on these sums offers Method 2 alone. 2x² – 18 opens at the rearrange field with a
// divide-by-2 prompt; x² – 9 opens at the square terms with an empty feedback line.
TEST_F(Guide4Test, MethodTwoAloneOpensWithItsFirstFieldsPrompt)
{
    struct Case { int a, c; const char* eq; bool rearrange; const char* feedback; const char* warning; } cases[] = {
        {2, -18, "2x  – 18 = 0", true, "Divide both sides of the equation by 2. Key in the answer.",
         "Dividing each side of the equation by the highest common factor makes it simpler."},
        {1, -9, "x  – 9 = 0", false, "", "(This term must be in the form of a perfect square.)"},
    };
    for (const Case& c : cases) {
        Guide4* g = open(c.a, c.c, c.eq, 1);
        EditField* first = c.rearrange ? g->EditField9 : g->EditField12;
        EXPECT_EQ(g->focusedField(), first) << c.eq;
        EXPECT_EQ(g->StaticText13->text(), c.feedback) << c.eq;
        EXPECT_EQ(g->Warning->text(), c.warning) << c.eq;
        // A click into the field that has the caret leaves the prompt standing.
        test::click(first);
        EXPECT_EQ(g->StaticText13->text(), c.feedback) << c.eq;
        EXPECT_EQ(g->Warning->text(), c.warning) << c.eq;
    }
}

// StaticText40 shows the x² coefficient with the letter. A coefficient of 1 shows the letter
// alone, but -1 shows "-1x", not "-x". The other labels show the sum's letter, here x or y.
TEST_F(Guide4Test, LabelsAtOpening)
{
    struct Case { int a, c; const char* eq; const char* letter; const char* ax; } cases[] = {
        {4, -16, "4x  – 16 = 0", "x", "4x"}, {1, -9, "x  – 9 = 0", "x", "x"}, {-1, 9, "–x  + 9 = 0", "x", "-1x"},
        {9, -1, "9y  – 1 = 0", "y", "9y"},
    };
    for (const Case& c : cases) {
        Guide4* g = open(c.a, c.c, c.eq, 0, c.letter);
        const QString v = QString::fromLatin1(c.letter);
        EXPECT_EQ(g->StaticText40->text(), c.ax);
        EXPECT_EQ(g->StaticText19->text(), v);
        EXPECT_EQ(g->StaticText28->text(), v + " ");
        EXPECT_EQ(g->StaticText33->text(), v + " ");
        EXPECT_EQ(g->StaticText11->text(), v + " =");
    }
}

// ---------------------------------------------------------------- method 1

TEST_F(Guide4Test, Method1Chain)
{
    // With -2x² + 18, the constant step wants -18, which the warning words as adding -18 to each
    // side.
    Guide4* g = open(-2, 18, "–2x  + 18 = 0");
    // Empty: a blue prompt, not yet guided; wrong: said in green.
    g->PushButton1->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answer.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::PromptBlue);
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_EQ(g->Warning->text(), "(Add -18 to each side of the equation.)");
    fill(g->EditField3, "18");
    g->PushButton1->Push();
    EXPECT_EQ(Module1.GuideUse, 1);
    EXPECT_EQ(g->StaticText13->text(), "Oh no! Your answer is wrong. Please try again.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::RightGreen);
    expectRed(g->EditField3, "18");
    // Letters, "+" and the decimal point go nowhere.
    fill(g->EditField3, "-a+1.8");
    EXPECT_EQ(g->EditField3->text(), "-18");
    // Return pushes the step just as Continue does. Once accepted, the field turns read-only with
    // the Accepted background and its button hides.
    test::press(g->EditField3, Qt::Key_Return);
    EXPECT_TRUE(g->EditField3->readOnly());
    EXPECT_EQ(g->EditField3->backColor(), colour::Accepted);
    EXPECT_FALSE(g->PushButton1->visible());
    EXPECT_EQ(g->StaticText45->text(), "-18 ÷ ...");
    EXPECT_EQ(g->focusedField(), g->EditField5);
    EXPECT_EQ(g->StaticText13->text(), "Please key in the divisor and click 'Continue'.");
    EXPECT_EQ(g->Warning->text(), "(Divide both sides by the coefficient of x^2.)");

    // The divisor must carry the coefficient's sign: 2 is judged wrong and -2 right, and once
    // accepted the divisor is shown in brackets as "(-2)".
    fill(g->EditField5, "2");
    g->PushButton2->Push();
    expectRed(g->EditField5, "2");
    fill(g->EditField5, "-2");
    g->PushButton2->Push();
    EXPECT_EQ(g->StaticText13->text(), "Yes! That's the right answer!");
    EXPECT_EQ(g->Warning->text(), "Please key in the final answers.");
    EXPECT_FALSE(g->EditField5->visible() || g->PushButton2->visible());
    EXPECT_EQ(g->StaticText45->text(), "-18 ÷ (-2)");
    // -18 ÷ (-2) = 9, which becomes the radicand under the bar.
    EXPECT_EQ(g->StaticText31->text(), "9");
    EXPECT_TRUE(g->Line1->visible());
    // The bar's right end moves with HL, and HL is the measured width of the radicand text in the
    // ReducedEquation style.
    EXPECT_EQ(g->Line1->x2(), 293 + g->HL);
    EXPECT_EQ(g->HL, wholeWidth(QStringLiteral("9"), ReducedEquation));
    EXPECT_EQ(g->focusedField(), g->EditField4);

    // Roots: the positive one first, compared as typed.
    two(g->EditField4, "", g->EditField6, "", g->PushButton6);
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answers.");
    two(g->EditField4, "-3", g->EditField6, "3", g->PushButton6);
    EXPECT_EQ(g->StaticText13->text(), "Oh no, both answers are wrong. Please check carefully.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::PromptBlue);
    // A single empty root field is judged wrong, marked with a red "?", and given focus, while the
    // right field is left alone.
    two(g->EditField4, "3", g->EditField6, "", g->PushButton6);
    EXPECT_EQ(g->StaticText13->text(), "The wrong answer is in red. Please correct it.");
    expectRed(g->EditField6, "?");
    EXPECT_EQ(g->focusedField(), g->EditField6);
    // When both roots are right, the caption becomes Done, the fields lock, focus is cleared, and
    // the roots are copied to the main window's answer fields.
    two(g->EditField4, "3", g->EditField6, "-3", g->PushButton6);
    EXPECT_EQ(g->StaticText13->text(), "Good! You've got them right! Click 'Done'.");
    EXPECT_EQ(g->CButton->caption(), "Done");
    EXPECT_TRUE(g->StaticText36->visible());
    EXPECT_TRUE(g->EditField4->readOnly() && g->EditField6->readOnly());
    EXPECT_TRUE(g->Warning->text().isEmpty());
    EXPECT_EQ(g->focusedField(), nullptr);
    EXPECT_EQ(Window1::instance()->Answer1->text(), "3");
    EXPECT_EQ(Window1::instance()->Answer2->text(), "-3");
}

TEST_F(Guide4Test, Method1WithoutDivisorAndWithFractions)
{
    // a = 1: the root rows open at once.
    Guide4* g = open(1, -7, "x  – 7 = 0");
    fill(g->EditField3, "7");
    g->PushButton1->Push();
    EXPECT_EQ(g->StaticText13->text(), "Yes! That's the right answer!");
    EXPECT_EQ(g->Warning->text(), "Now key in the final answers.");
    EXPECT_FALSE(g->StaticText19->visible() || g->EditField5->visible());
    EXPECT_EQ(g->StaticText31->text(), "7");
    EXPECT_EQ(g->focusedField(), g->EditField4);
    // Not whole: every key in a root field brings the decimals hint.
    test::type(g->EditField4, QStringLiteral("2"));
    EXPECT_EQ(g->StaticText13->text(), "Key in the positive value here.");
    EXPECT_TRUE(g->Warning->text().startsWith("If an answer exceeds 2 decimal places"));
    two(g->EditField4, "2.65", g->EditField6, "-2.65", g->PushButton6);
    EXPECT_EQ(g->CButton->caption(), "Done");

    // The bar follows the radicand.
    g = open(3, -2, "3x  – 2 = 0");
    fill(g->EditField3, "2");
    g->PushButton1->Push();
    fill(g->EditField5, "3");
    g->PushButton2->Push();
    EXPECT_EQ(g->StaticText31->text(), "(2 ÷ 3)");
    EXPECT_GT(g->HL, 3 * wholeWidth(QStringLiteral("7"), ReducedEquation));
    two(g->EditField4, "0.82", g->EditField6, "-0.82", g->PushButton6);
    EXPECT_EQ(g->CButton->caption(), "Done");
}

// ---------------------------------------------------------------- method 2

TEST_F(Guide4Test, RearrangeStep)
{
    // 2x² – 18 has the common factor 2, so Method 2 begins at the rearrange field. An empty press
    // prompts without counting as guided use.
    Guide4* g = open(2, -18, "2x  – 18 = 0");
    g->PushButton7->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answer.");
    EXPECT_EQ(Module1.GuideUse, 0);
    // Keying the equation unchanged is wrong. The field is shown rewritten with spaces, the
    // feedback is grey, and the warning repeats the divide-by-2 hint.
    fill(g->EditField9, "2x^2-18");
    g->PushButton7->Push();
    EXPECT_EQ(Module1.GuideUse, 1);
    expectRed(g->EditField9, "2x^2 - 18");
    EXPECT_EQ(g->StaticText13->textColor(), colour::WrongGrey);
    EXPECT_EQ(g->Warning->text(), "Divide both sides of the equation by 2.");
    // The coefficient 1 is accepted here, unlike in the square-terms step; Return pushes the step,
    // and the rearrange row hides to make way for the square terms.
    fill(g->EditField9, "1x^2 -9");
    test::press(g->EditField9, Qt::Key_Return);
    EXPECT_EQ(g->StaticText13->text(), "Good! You've got it right!");
    EXPECT_FALSE(g->EditField9->visible() || g->StaticText39->visible() || g->PushButton7->visible());
    EXPECT_TRUE(g->EditField12->visible() && g->PushButton3->visible());
    EXPECT_EQ(g->focusedField(), g->EditField12);
    EXPECT_EQ(g->Warning->text(), "(This term must be in the form of a perfect square.)");
}

TEST_F(Guide4Test, SquareTermsStep)
{
    // For x² – 4, an empty press is a prompt in blue and GuideUse stays 0.
    Guide4* g = open(1, -4, "x  – 4 = 0", 1);
    two(g->EditField12, "", g->EditField13, "", g->PushButton3);
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answers.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::PromptBlue);
    EXPECT_EQ(Module1.GuideUse, 0);
    // 1x is not x: the terms are compared as typed.
    two(g->EditField12, "1x", g->EditField13, "2", g->PushButton3);
    EXPECT_EQ(Module1.GuideUse, 1);
    expectRed(g->EditField12, "1x");
    EXPECT_EQ(g->EditField13->textColor(), colour::Black);
    EXPECT_EQ(g->StaticText13->text(), "Sorry, try again. The wrong answer is in red.");
    EXPECT_EQ(g->focusedField(), g->EditField12);
    EXPECT_NE(g->defaultButton(), g->PushButton3);
    // The message turns plural when both fields are wrong: "5" is not 2, and the empty field is
    // marked "?".
    two(g->EditField12, "", g->EditField13, "5", g->PushButton3);
    expectRed(g->EditField12, "?");
    EXPECT_EQ(g->StaticText13->text(), "Sorry, try again. The wrong answers are in red.");
    // A digit typed over the mark replaces it.
    test::type(g->EditField12, QStringLiteral("x"));
    EXPECT_EQ(g->EditField12->text(), "x");

    // EditField13 refuses the letter, so only "3" is kept. The right terms are 2x and 3, since 4x²
    // = (2x)² and 9 = 3².
    g = open(4, -9, "4x  – 9 = 0");
    test::type(g->EditField13, QStringLiteral("a3"));
    EXPECT_EQ(g->EditField13->text(), "3");
    two(g->EditField12, "2x", g->EditField13, "3", g->PushButton3);
    EXPECT_EQ(g->StaticText13->text(), "Excellent! You've got both of them correct!");
    EXPECT_EQ(g->StaticText13->textColor(), colour::RightGreen);
    EXPECT_TRUE(g->EditField12->readOnly() && g->EditField13->readOnly());
    EXPECT_FALSE(g->PushButton3->visible());
    EXPECT_TRUE(g->EditField1->visible() && g->EditField10->visible() && g->PushButton4->visible());
    EXPECT_EQ(g->focusedField(), g->EditField1);
}

TEST_F(Guide4Test, FactorAndRootSteps)
{
    // The factors are accepted in either order, and each root follows its own factor: a first
    // factor of 2x+3 puts -1.5 in the first root field. Spacing inside a factor, as in "2x - 3",
    // is accepted too.
    struct Case { const char* f1; const char* f2; const char* r1; const char* r2; } orders[] = {
        {"2x+3", "2x-3", "-1.5", "1.5"}, {"2x - 3", "2x+3", "1.5", "-1.5"},
    };
    for (const auto& o : orders) {
        Guide4* g = open(4, -9, "4x  – 9 = 0");
        two(g->EditField12, "2x", g->EditField13, "3", g->PushButton3);
        two(g->EditField1, o.f1, g->EditField10, o.f2, g->PushButton4);
        EXPECT_EQ(g->StaticText13->text(), "Good! You've got both of them right!") << o.f1;
        EXPECT_EQ(g->Warning->text(), "Please key in the final answers.");
        // Once the factor step is right, the labels above the root rows echo the two factors as
        // typed.
        EXPECT_EQ(g->StaticText7->text(), g->EditField1->text());
        EXPECT_EQ(g->StaticText15->text(), g->EditField10->text());
        EXPECT_TRUE(g->StaticText12->visible() && g->EditField2->visible() && g->PushButton8->visible());
        EXPECT_FALSE(g->PushButton4->visible());
        EXPECT_EQ(g->focusedField(), g->EditField2);
        // The swapped roots are both wrong.
        two(g->EditField2, o.r2, g->EditField7, o.r1, g->PushButton8);
        EXPECT_EQ(g->StaticText13->text(), "Oh no, both answers are wrong. Please check carefully.") << o.f1;
        two(g->EditField2, o.r1, g->EditField7, o.r2, g->PushButton8);
        EXPECT_EQ(g->StaticText13->text(), "Good! You've got them right! Click 'Done'.") << o.f1;
        EXPECT_EQ(g->CButton->caption(), "Done");
        EXPECT_TRUE(g->StaticText20->visible());
        // The main window's answers take the roots in the order they sit beside the factors.
        EXPECT_EQ(Window1::instance()->Answer1->text(), o.r1);
        EXPECT_EQ(Window1::instance()->Answer2->text(), o.r2);
    }
}

TEST_F(Guide4Test, FactorStepMarks)
{
    // For x² – 16, an empty factor press gives a red prompt, unlike the blue prompts of the other
    // steps.
    Guide4* g = open(1, -16, "x  – 16 = 0");
    two(g->EditField12, "x", g->EditField13, "4", g->PushButton3);
    two(g->EditField1, "", g->EditField10, "", g->PushButton4);
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answers.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::PromptRed);
    // The same right factor twice: the second field is wrong.
    two(g->EditField1, "x+4", g->EditField10, "x+4", g->PushButton4);
    expectRed(g->EditField10, "x + 4");
    EXPECT_EQ(g->EditField1->textColor(), colour::Black);
    EXPECT_EQ(g->focusedField(), g->EditField10);
    two(g->EditField1, "x+4", g->EditField10, "", g->PushButton4);
    expectRed(g->EditField10, "?");
    // Order inside a factor counts, so "4+x" is wrong as well as "x-5". When both are wrong, focus
    // goes to the first field.
    two(g->EditField1, "4+x", g->EditField10, "x-5", g->PushButton4);
    expectRed(g->EditField1, "4 + x");
    expectRed(g->EditField10, "x - 5");
    EXPECT_EQ(g->focusedField(), g->EditField1);
    EXPECT_NE(g->defaultButton(), g->PushButton4);
    // A key in one factor greys the other's red.
    test::type(g->EditField1, QStringLiteral("1"));
    EXPECT_EQ(g->EditField10->textColor(), colour::TypingGrey);
    EXPECT_EQ(g->StaticText13->text(), "Please key in the factor and click OK.");
    // "1x-4" is accepted and rewritten without its coefficient 1, as "x - 4".
    two(g->EditField1, "x + 4", g->EditField10, "1x-4", g->PushButton4);
    EXPECT_EQ(g->EditField10->text(), "x - 4");
    EXPECT_TRUE(g->EditField1->readOnly());
}

// ---------------------------------------------------------------- both root rows

// 4x² − 9 = 0 with Method 1 at its roots and Method 2 at its factors.
TEST_F(Guide4Test, TabFollowsTheLayoutsFocusOrder)
{
    // Both methods are worked on the same guide: Method 1 up to its root fields, Method 2 up to
    // its factors.
    Guide4* g = open(4, -9, "4x  – 9 = 0");
    fill(g->EditField3, "9");
    g->PushButton1->Push();
    fill(g->EditField5, "4");
    g->PushButton2->Push();
    two(g->EditField12, "2x", g->EditField13, "3", g->PushButton3);
    ASSERT_EQ(g->focusedField(), g->EditField1);
    // From one factor to the other, and on to the done square terms, not
    // back to Method 1's first field and its prompts.
    test::type(g->EditField1, QStringLiteral("2x+3"));
    test::press(g->EditField1, Qt::Key_Tab);
    EXPECT_EQ(g->focusedField(), g->EditField10);
    test::type(g->EditField10, QStringLiteral("2x-3"));
    test::press(g->EditField10, Qt::Key_Tab);
    EXPECT_EQ(g->focusedField(), g->EditField12);
    EXPECT_EQ(g->StaticText13->text(), "Please key in the factor and click OK.");
    EXPECT_EQ(g->Warning->text(), "Factorise the left hand side using the formula above.");
    // The whole round: Method 1's fields, then Method 2's factors before its terms.
    g->EditField3->setFocus();
    std::vector<QString> visited;
    // The loop stops after 7 presses, or sooner if focus leaves every field. The expected round of
    // 7 ends back at EditField3.
    for (int i = 0; i < 7 && g->focusedField(); ++i) {
        test::press(g->focusedField(), Qt::Key_Tab);
        visited.push_back(g->focusedField() ? g->focusedField()->name() : QStringLiteral("none"));
    }
    EXPECT_EQ(visited, (std::vector<QString>{"EditField4", "EditField6", "EditField1", "EditField10", "EditField12",
                                             "EditField13", "EditField3"}));
}

// With roots of ±1.5, a key in an empty root field would bring the decimals hint. Return only
// presses OK, so the answer prompt shows and the final-answers warning stays.
TEST_F(Guide4Test, ReturnInAnEmptyRootFieldOnlyPressesOK)
{
    // The roots ±1.5 are not whole: a key in an empty root field would bring the hint.
    struct Case { const char* what; bool method1; } cases[] = {{"Method 1", true}, {"Method 2", false}};
    for (const Case& c : cases) {
        Guide4* g = atTheRoots(c.method1);
        EditField* first = c.method1 ? g->EditField4 : g->EditField2;
        ASSERT_EQ(g->focusedField(), first) << c.what;
        test::press(first, Qt::Key_Return);
        EXPECT_EQ(g->StaticText13->text(), "Please key in your answers.") << c.what;
        EXPECT_EQ(g->StaticText13->textColor(), colour::PromptBlue) << c.what;
        EXPECT_EQ(g->Warning->text(), "Please key in the final answers.") << c.what;
    }
}

TEST_F(Guide4Test, AMarkedRootFieldKeepsItsMarkUntilThePupilDeletesIt)
{
    struct Case { const char* what; bool method1; const char* right; const char* missing; } cases[] = {
        {"Method 1", true, "1.5", "-1.5"}, {"Method 2", false, "-1.5", "1.5"},
    };
    // Method 2's factors put -1.5 first, so its right and missing roots are Method 1's swapped.
    for (const Case& c : cases) {
        Guide4* g = atTheRoots(c.method1);
        EditField* first = c.method1 ? g->EditField4 : g->EditField2;
        EditField* second = c.method1 ? g->EditField6 : g->EditField7;
        PushButton* ok = c.method1 ? g->PushButton6 : g->PushButton8;
        two(first, c.right, second, "", ok);
        expectRed(second, "?");
        ASSERT_EQ(g->focusedField(), second) << c.what;
        // What the pupil types goes after the mark, which is judged with it.
        QTest::keyClicks(second->widget(), QString::fromLatin1(c.missing));
        EXPECT_EQ(second->text(), QStringLiteral("?") + QString::fromLatin1(c.missing)) << c.what;
        test::press(second, Qt::Key_Return);
        EXPECT_EQ(g->StaticText13->text(), "The wrong answer is in red. Please correct it.") << c.what;
        // Deleted, it is gone.
        for (size_t i = 0; i < strlen(c.missing); ++i) test::press(second, Qt::Key_Left);
        test::press(second, Qt::Key_Backspace);
        EXPECT_EQ(second->text(), c.missing) << c.what;
        test::press(second, Qt::Key_Return);
        EXPECT_EQ(g->CButton->caption(), "Done") << c.what;
    }
}

// ---------------------------------------------------------------- leaving

TEST_F(Guide4Test, ExitDoneAndDoByFormula)
{
    Window1* w = Window1::instance();
    w->Answer1->setText(QStringLiteral("8"));
    // The main window's answer is seeded with 8 so the test can show that leaving the guide early
    // copies nothing over it. A right constant step still leaves GuideUse at 1 after Exit.
    Guide4* g = open(1, -9, "x  – 9 = 0");
    fill(g->EditField3, "9");
    g->PushButton1->Push();
    g->CButton->Push();
    test::settle();
    EXPECT_EQ(Guide4::existing(), nullptr);
    EXPECT_EQ(w->Answer1->text(), "8");
    EXPECT_EQ(Module1.GuideUse, 1);

    // Do By Formula closes, opens the formula guide and empties the answers.
    g = open(1, -9, "x  – 9 = 0");
    fill(g->EditField3, "9");
    g->PushButton1->Push();
    two(g->EditField4, "3", g->EditField6, "-3", g->PushButton6);
    EXPECT_EQ(w->Answer1->text(), "3");
    // Leaving Method 1's first field once done reminds of Done.
    g->EditField3->setFocus();
    g->EditField12->setFocus();
    EXPECT_EQ(g->StaticText13->text(), "Click 'Done', unless you want to try another method.");
    EXPECT_EQ(g->Warning->text(), "(This term must be in the form of a perfect square.)");
    // Do By Formula closes Guide4, opens Guide2 in its place, and empties both of the main
    // window's answers.
    g->PushButton5->Push();
    test::settle();
    EXPECT_EQ(Guide4::existing(), nullptr);
    EXPECT_NE(Guide2::existing(), nullptr);
    EXPECT_EQ(w->Answer1->text(), "");
    EXPECT_EQ(w->Answer2->text(), "");
}

TEST_F(Guide4Test, GuideMeToDoneMarksTheSumAsGuided)
{
    using namespace drilltest;
    // This goes through the practice run and its Guide Me button, not through open(); the question
    // goes into the run's current slot N.
    Window1* w = openRun(1);
    start(w);
    const int n = Module1.N;
    Module1.A[n] = 4;
    Module1.B[n] = 0;
    Module1.C[n] = -9;
    Module1.Eq[n] = QString::fromUtf8("4x  – 9 = 0");
    Module1.Ans1[n] = 1.5;
    Module1.Ans2[n] = -1.5;
    Module1.Ans1s = QStringLiteral("1.5");
    Module1.Ans2s = QStringLiteral("-1.5");
    w->GuideButton->Push();
    test::settle();
    Guide4* g = Guide4::existing();
    ASSERT_NE(g, nullptr);
    // The sum is worked through Method 2 to Done, with the factor 2x-3 first, so the roots run
    // 1.5, then -1.5.
    two(g->EditField12, "2x", g->EditField13, "3", g->PushButton3);
    two(g->EditField1, "2x-3", g->EditField10, "2x+3", g->PushButton4);
    two(g->EditField2, "1.5", g->EditField7, "-1.5", g->PushButton8);
    g->CButton->Push();
    test::settle();
    EXPECT_EQ(Guide4::existing(), nullptr);
    // Done on a guided sum marks it " G", counts one guided mark, and puts GuideUse back to 0.
    EXPECT_EQ(Module1.Indicator[n], " G");
    EXPECT_EQ(Module1.GuideMarks, 1);
    EXPECT_EQ(Module1.GuideUse, 0);
}

} // namespace
