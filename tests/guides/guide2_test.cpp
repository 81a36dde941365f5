// The formula guide driven as a pupil drives it: its opening, each step's
// right, partial and empty presses, the field filters, the hints, the root
// texts, and the hand-back to the practice window.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/equationdisplay.h"
#include "engine/guidetext.h"
#include "engine/module1.h"
#include "guides/guide2.h"
#include "guides/stepcheck.h"
#include "platform/numtext.h"
#include "tests/practice/drillfixture.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace vx;
using vx::test::ts;
namespace colour = guide::colour;

namespace {

// Colour of the feedback line at opening. Later presses are compared against it to show which
// presses recolour the line.
const QColor Start = colour::FeedbackStart;

// Every case works on the global Module1 and on a single Guide2 window, so the fixture resets the
// shared state around each test.
class Guide2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset first and set DecPt after it, so no state from an earlier test leaks in and root
        // texts use "." unless a test changes it.
        Module1.reset();
        Module1.DecPt = QStringLiteral(".");
    }
    // Resetting again after each test keeps later fixtures from seeing this test's state.
    void TearDown() override { Module1.reset(); }

    // Question 1 with its display text, simplified as "Guide Me" leaves it, and the guide opened on it.
    static Guide2* open(int a, int b, int c, const char* eq, const char* letter = "x")
    {
        // Close any guide still open and let events settle, so showWindowNamed builds a new window
        // for this question.
        if (Guide2* old = Guide2::existing()) old->closeNow();
        test::settle();
        Module1.N = 1;
        Module1.A[1] = a;
        Module1.B[1] = b;
        Module1.C[1] = c;
        Module1.Eq[1] = QString::fromUtf8(eq);
        Module1.V[1] = QString::fromLatin1(letter);
        // The roots come from the quadratic formula. For 2, -7, -4: s = √(49 + 32) = 9, so Ans1 =
        // (7 + 9) / 4 = 4 and Ans2 = (7 − 9) / 4 = -0.5. Every case here has a discriminant of
        // zero or more.
        const double s = std::sqrt(double(b) * b - 4.0 * a * c);
        Module1.Ans1[1] = (-b + s) / (2.0 * a);
        Module1.Ans2[1] = (-b - s) / (2.0 * a);
        // Simplify the equation as the practice window's "Guide Me" does. The hand-back tests
        // later read Module1.Ac, Bc and Cc from this step.
        Module1.SimplerEq();
        // showWindowNamed returns the base window, so it is cast to Guide2 for member access.
        return static_cast<Guide2*>(showWindowNamed(QStringLiteral("Guide2")));
    }

    // Clear with setText, then type, so the text goes through the field's key filter as it would
    // for a pupil. An empty text leaves the field cleared.
    static void fill(EditField* f, const QString& text)
    {
        f->setText(QString());
        if (!text.isEmpty()) test::type(f, text);
    }
    // Fills several fields in the listed order, each as in the single-field overload.
    static void fill(std::initializer_list<std::pair<EditField*, const char*>> entries)
    {
        for (const auto& [f, t] : entries) fill(f, QString::fromUtf8(t));
    }
    // Return is sent to the field itself, which triggers that row's step.
    static void enter(EditField* f) { test::press(f, Qt::Key_Return); }

    // Right answers for 2x² − 7x − 4 = 0 up to the step named.
    static void coefficients(Guide2* g, const char* a, const char* b, const char* c)
    {
        fill({{g->EditField10, a}, {g->EditField1, b}, {g->EditField2, c}});
        g->PushButton4->Push();
    }
    // b goes into two fields, EditField6 and EditField5. a goes into EditField4 and again into the
    // denominator field, EditField7, and c into EditField3.
    static void substitution(Guide2* g, const char* b, const char* a, const char* c)
    {
        fill({{g->EditField6, b}, {g->EditField5, b}, {g->EditField4, a}, {g->EditField3, c}, {g->EditField7, a}});
        g->PushButton1->Push();
    }
    // Fills −b, the discriminant and 2a, then presses the evaluation Continue button.
    static void evaluation(Guide2* g, const char* minusB, const char* d, const char* twoA)
    {
        fill({{g->EditField9, minusB}, {g->EditField11, d}, {g->EditField12, twoA}});
        g->PushButton2->Push();
    }
    // The first root field expects the larger root.
    static void roots(Guide2* g, const char* r1, const char* r2)
    {
        fill({{g->EditField13, r1}, {g->EditField14, r2}});
        g->PushButton3->Push();
    }
    // 2x² − 7x − 4 = 0 brought to its root row.
    static Guide2* atRoots()
    {
        Guide2* g = open(2, -7, -4, "2x  – 7x – 4 = 0");
        coefficients(g, "2", "-7", "-4");
        substitution(g, "-7", "2", "-4");
        evaluation(g, "7", "81", "4");
        return g;
    }

    static bool shown(Control* c) { return c->visible(); }
    static void expectRed(EditField* f, const char* text)
    {
        EXPECT_EQ(f->textColor(), colour::Red) << f->name().toStdString();
        EXPECT_EQ(f->text(), QString::fromUtf8(text)) << f->name().toStdString();
    }
};

// ---------------------------------------------------------------- opening

TEST_F(Guide2Test, NoEntryFieldHasABorder)
{
    Guide2* g = open(1, -1, -6, "x  – x – 6 = 0");
    // Walks every control and checks only those that are edit fields.
    for (const auto& c : g->controls())
        if (auto* f = dynamic_cast<EditField*>(c.get())) EXPECT_FALSE(f->hasBorder()) << f->name().toStdString();
}

// Each case pairs an equation with whether it opens on the rearrange row, plus the exact feedback
// and warning texts shown at opening.
TEST_F(Guide2Test, OpensOnTheRearrangeStepOnlyWhenTheEquationNeedsIt)
{
    struct Case {
        const char* what; int a, b, c; const char* eq;
        bool rearrange; const char* feedback; const char* warning;
    } cases[] = {
        {"standard form, factor 1", 1, -1, -6, "x  – x – 6 = 0", false, "Please enter the values of a, b and c.", ""},
        {"standard form, factor 2", 4, 6, -10, "4x  + 6x – 10 = 0", true,
         "Divide both sides of the equation by 2. Key in the answer.",
         "Dividing each side of the equation by the highest common factor makes it simpler."},
        {"constant alone on the right", 2, 5, -12, "2x  + 5x = 12", true,
         "Please re-arrange the equation in the form ax^2+ bx + c = 0.", ""},
        {"constant first, factor -1", -2, 5, 12, "12 + 5x – 2x  = 0", true,
         "Divide both sides of the equation by -1. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0."},
        {"negative constant first, factor -1", -2, 7, -3, "–3 + 7x – 2x  = 0", true,
         "Divide both sides of the equation by -1. Re-arrange the equation.",
         "Equation should be in the form: ax^2 + bx + c = 0."},
    };
    // open closes the previous case's guide, so each case starts from a fresh window.
    for (const Case& c : cases) {
        Guide2* g = open(c.a, c.b, c.c, c.eq);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->title(), "Vantorix");
        EXPECT_EQ(g->StaticText13->text(), c.feedback) << c.what;
        EXPECT_EQ(g->StaticText13->textColor(), Start) << c.what;
        EXPECT_EQ(g->Warning->text(), c.warning) << c.what;
        // The rearrange row (field, label, canvas and button) shows exactly when rearranging is
        // needed, and the coefficient row shows exactly when it is not.
        for (Control* r : {static_cast<Control*>(g->EditField8), static_cast<Control*>(g->StaticText3),
                           static_cast<Control*>(g->Canvas4), static_cast<Control*>(g->PushButton5)})
            EXPECT_EQ(shown(r), c.rearrange) << c.what << " " << r->name().toStdString();
        for (Control* r : {static_cast<Control*>(g->EditField10), static_cast<Control*>(g->StaticText4),
                           static_cast<Control*>(g->PushButton4)})
            EXPECT_EQ(shown(r), !c.rearrange) << c.what << " " << r->name().toStdString();
        // The focus starts in whichever row is showing.
        EXPECT_EQ(g->focusedField(), c.rearrange ? g->EditField8 : g->EditField10) << c.what;
        // Later rows wait, nothing is filled, no button is the default.
        EXPECT_FALSE(shown(g->EditField6) || shown(g->EditField9) || shown(g->EditField13) || shown(g->Canvas2));
        EXPECT_TRUE(shown(g->Canvas3));
        EXPECT_EQ(g->defaultButton(), nullptr);
        EXPECT_EQ(g->Psst, 0);
        EXPECT_TRUE(g->Dets.isEmpty());
        EXPECT_EQ(g->CButton->caption(), "Exit Guide");
    }
}

TEST_F(Guide2Test, LetterLabelsTakeTheSumsLetterAndTheFormulaKeepsX)
{
    // The sum uses y, so every letter label must read "y  =".
    Guide2* g = open(1, -1, -6, "y  – y – 6 = 0", "y");
    for (StaticText* t : {g->StaticText7, g->StaticText28, g->StaticText32, g->StaticText11})
        EXPECT_EQ(t->text(), "y  =") << t->name().toStdString();
    // StaticText90 has no member, so it is fetched by name. The formula label keeps x whatever the
    // sum's letter is.
    EXPECT_EQ(g->ctl<StaticText>(QStringLiteral("StaticText90"))->text(), "x  =  ");
    EXPECT_EQ(g->StaticText4->text(), "Comparing with the general equation, a = ");
}

TEST_F(Guide2Test, ExitAndGuideMeAgainGivesAFreshWindow)
{
    Guide2* g = open(4, 6, -10, "4x  + 6x – 10 = 0");
    // A wrong rearrange press sets GuideUse to 1 before the guide is left.
    fill(g->EditField8, QStringLiteral("3x"));
    g->PushButton5->Push();
    g->CButton->Push();
    test::settle();
    EXPECT_EQ(Guide2::existing(), nullptr);
    EXPECT_EQ(Module1.GuideUse, 1); // leaving keeps the mark
    // Reopened without calling open, so Module1 still holds the same question. The new window must
    // show none of the old text or colour.
    g = static_cast<Guide2*>(showWindowNamed(QStringLiteral("Guide2")));
    EXPECT_TRUE(g->EditField8->text().isEmpty());
    EXPECT_EQ(g->StaticText13->text(), "Divide both sides of the equation by 2. Key in the answer.");
    EXPECT_EQ(g->EditField8->textColor(), colour::Black);
}

// ---------------------------------------------------------------- rearrange

TEST_F(Guide2Test, RearrangeEmptyPressOnlyPrompts)
{
    // An empty press only prompts: GuideUse stays 0 and the warning stays empty.
    Guide2* g = open(2, 5, -12, "2x  + 5x = 12");
    g->PushButton5->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in your answer.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::PromptBlue);
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_TRUE(g->Warning->text().isEmpty());
}

TEST_F(Guide2Test, RearrangeWrongAnswerIsRewrittenRedWithAHint)
{
    Guide2* g = open(2, 5, -12, "2x  + 5x = 12");
    // The reply is the unsimplified left side rearranged, which is judged wrong.
    fill(g->EditField8, QStringLiteral("5x+2x^2-12"));
    enter(g->EditField8);
    // The wrong answer is rewritten with spaces around its operators before it is shown in red.
    EXPECT_EQ(g->EditField8->text(), "5x + 2x^2 - 12");
    EXPECT_EQ(g->EditField8->textColor(), colour::Red);
    EXPECT_EQ(g->StaticText13->text(), "Sorry your answer is wrong. Please try again.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::WrongGrey);
    EXPECT_EQ(g->Warning->text(), "Arrange the equation in the form: ax^2 + bx + c = 0.");
    EXPECT_EQ(Module1.GuideUse, 1);
    EXPECT_EQ(g->focusedField(), g->EditField8);
    EXPECT_TRUE(shown(g->PushButton5));
    // Typing turns the red text grey again.
    test::type(g->EditField8, QStringLiteral("1"));
    EXPECT_EQ(g->EditField8->textColor(), colour::TypingGrey);
}

TEST_F(Guide2Test, ANegativeConstantFirstAsksForTheOrderToo)
{
    // Divided by -1 but left in the shown order: the hint asks for the order.
    Guide2* g = open(-2, 7, -3, "–3 + 7x – 2x  = 0");
    // Signs changed by the -1 division but still in the shown order: constant first.
    fill(g->EditField8, QStringLiteral("3-7x+2x^2"));
    enter(g->EditField8);
    EXPECT_EQ(g->StaticText13->text(), "Sorry your answer is wrong. Please try again.");
    EXPECT_EQ(g->Warning->text(), "Divide both sides of the equation by -1 and arrange it in descending powers of x.");
    fill(g->EditField8, QStringLiteral("2x^2-7x+3"));
    enter(g->EditField8);
    EXPECT_EQ(g->StaticText13->text(), "Good! You've got it right!");
}

TEST_F(Guide2Test, RearrangeRightAnswerOpensTheCoefficientsInGreen)
{
    // This equation opens on the rearrange step with "Divide both sides of the equation by -1", so
    // the right reply is the sign-changed form.
    Guide2* g = open(-2, 5, 12, "12 + 5x – 2x  = 0");
    fill(g->EditField8, QStringLiteral("2x^2-5x-12"));
    g->PushButton5->Push();
    EXPECT_FALSE(shown(g->EditField8));
    EXPECT_TRUE(g->EditField8->readOnly());
    EXPECT_TRUE(g->EditField8->text().isEmpty());
    EXPECT_TRUE(g->StaticText3->text().isEmpty());
    EXPECT_FALSE(shown(g->Canvas4) || shown(g->PushButton5));
    EXPECT_EQ(g->StaticText13->text(), "Good! You've got it right!");
    EXPECT_EQ(g->StaticText13->textColor(), colour::RightGreen);
    EXPECT_EQ(g->Warning->text(), "Please enter the values of a, b and c.");
    EXPECT_TRUE(shown(g->EditField10) && shown(g->EditField1) && shown(g->EditField2) && shown(g->PushButton4));
    EXPECT_EQ(g->focusedField(), g->EditField10);
    // The coefficients are those of the simplified equation, and its messages stay green.
    coefficients(g, "2", "5", "-12");
    EXPECT_EQ(g->StaticText13->text(), "Sorry, but you did not get all correct. Any answer in red needs correction.");
    EXPECT_EQ(g->StaticText13->textColor(), colour::RightGreen);
    coefficients(g, "2", "-5", "-12");
    EXPECT_EQ(g->StaticText13->text(), "Excellent! All three answers are correct!");
}

TEST_F(Guide2Test, RearrangeFieldKeys)
{
    Guide2* g = open(2, 5, -12, "2x  + 5x = 12");
    // The leading "0", "+" and blank are swallowed, so only "2x^2+5x" remains.
    test::type(g->EditField8, QStringLiteral("0+ 2x^2+5x"));
    EXPECT_EQ(g->EditField8->text(), "2x^2+5x");
    EXPECT_EQ(ts().beeps, 0);
    // An upper-case X beeps once and shows the Caps Lock warning.
    test::type(g->EditField8, QStringLiteral("X"));
    EXPECT_EQ(ts().beeps, 1);
    EXPECT_EQ(g->Warning->text(), "Please release Caps Lock or Shift key. Use only lower case letters.");
    // "Y", "y", "." and "?" are swallowed without a beep, since the beep count stays at 1.
    test::type(g->EditField8, QStringLiteral("Yy.?-12"));
    EXPECT_EQ(g->EditField8->text(), "2x^2+5x-12");
    EXPECT_EQ(ts().beeps, 1);
    // A zero typed in front of the text goes again, the caret staying at the start.
    g->EditField8->setSelStart(0);
    test::type(g->EditField8, QStringLiteral("0"));
    EXPECT_EQ(g->EditField8->text(), "2x^2+5x-12");
    EXPECT_EQ(g->EditField8->selStart(), 0);
    // Typing made the rearrange button the default, so Return presses it.
    EXPECT_EQ(g->defaultButton(), g->PushButton5);
}

// ---------------------------------------------------------------- coefficients

TEST_F(Guide2Test, CoefficientPresses)
{
    Guide2* g = open(2, -7, -4, "2x  – 7x – 4 = 0");
    // All empty: only the prompt, however often.
    g->PushButton4->Push();
    g->PushButton4->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in the answers then click 'Continue'.");
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_EQ(g->focusedField(), g->EditField10);
    EXPECT_TRUE(g->EditField1->text().isEmpty());

    // a right, b and c empty.
    coefficients(g, "2", "", "");
    EXPECT_EQ(Module1.GuideUse, 1);
    EXPECT_EQ(g->EditField10->textColor(), colour::Black);
    expectRed(g->EditField1, "?");
    expectRed(g->EditField2, "?");
    EXPECT_EQ(g->focusedField(), g->EditField1);
    EXPECT_EQ(g->StaticText13->textColor(), Start);

    // Only the last wrong; "07"-like and unsigned entries are wrong.
    coefficients(g, "2", "-7", "4");
    expectRed(g->EditField2, "4");
    EXPECT_EQ(g->EditField1->textColor(), colour::Black);
    EXPECT_EQ(g->focusedField(), g->EditField2);
    // A leading zero makes an otherwise right a wrong, and the next row stays hidden.
    coefficients(g, "02", "-7", "-4");
    expectRed(g->EditField10, "02");
    EXPECT_FALSE(shown(g->PushButton1));

    coefficients(g, "2", "-7", "-4");
    EXPECT_EQ(g->StaticText13->text(), "Excellent! All three answers are correct!");
    EXPECT_EQ(g->StaticText13->textColor(), Start);
    EXPECT_EQ(g->Warning->text(), "Please key in the 5 numbers then click 'Continue'.");
    // Accepted coefficients turn read-only, black on white.
    for (EditField* f : {g->EditField10, g->EditField1, g->EditField2}) {
        EXPECT_TRUE(f->readOnly());
        EXPECT_EQ(f->textColor(), colour::Black);
        EXPECT_EQ(f->backColor(), QColor(255, 255, 255));
    }
    EXPECT_FALSE(shown(g->PushButton4));
    EXPECT_TRUE(shown(g->PushButton1) && shown(g->StaticText7) && shown(g->Line3) && shown(g->StaticText15));
    for (EditField* f : {g->EditField6, g->EditField5, g->EditField4, g->EditField3, g->EditField7}) {
        EXPECT_TRUE(shown(f));
        EXPECT_TRUE(f->text().isEmpty());
    }
    EXPECT_EQ(g->focusedField(), g->EditField6);
    // Return in an accepted field presses nothing.
    enter(g->EditField10);
    EXPECT_EQ(g->StaticText13->text(), "Excellent! All three answers are correct!");
}

TEST_F(Guide2Test, ZeroCoefficientIsZeroNeverMinusZero)
{
    // −x² + 5 = 0: the simplifier changes the signs, so b is a negative zero.
    Guide2* g = open(-1, 0, 5, "–x  + 5 = 0");
    fill(g->EditField8, QStringLiteral("x^2-5"));
    g->PushButton5->Push();
    // b typed as "-0" is refused and shown red as typed.
    coefficients(g, "1", "-0", "-5");
    expectRed(g->EditField1, "-0");
    coefficients(g, "1", "0", "-5");
    EXPECT_TRUE(shown(g->PushButton1));
    substitution(g, "0", "1", "-5");
    EXPECT_TRUE(shown(g->PushButton2));
    // The discriminant is 0 − 4·1·(−5) = 20 and 2a = 2. The roots ±√20 / 2 ≈ ±2.236 are typed to
    // two places as "2.24" and "-2.24".
    evaluation(g, "0", "20", "2");
    EXPECT_TRUE(shown(g->PushButton3));
    EXPECT_EQ(g->Dets, "20");
    roots(g, "2.24", "-2.24");
    EXPECT_EQ(g->CButton->caption(), "Done");
}

// ---------------------------------------------------------------- substitution

TEST_F(Guide2Test, SubstitutionPresses)
{
    Guide2* g = open(2, -7, -4, "2x  – 7x – 4 = 0");
    coefficients(g, "2", "-7", "-4");
    // An empty press only prompts, and the focus goes to the first substitution field.
    g->PushButton1->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in the answers then click 'Continue'.");
    EXPECT_EQ(g->focusedField(), g->EditField6);
    EXPECT_TRUE(g->EditField7->text().isEmpty());

    // Only the denominator's a, and right.
    substitution(g, "", "", "");
    fill(g->EditField7, QStringLiteral("2"));
    // Typing into the empty field emptied the Warning line; the press leaves it as it is.
    EXPECT_TRUE(g->Warning->text().isEmpty());
    // The warning is set back by hand so the press can be checked to leave it unchanged.
    g->Warning->setText(QStringLiteral("Please key in the 5 numbers then click 'Continue'."));
    g->PushButton1->Push();
    EXPECT_EQ(g->StaticText13->text(), "Oh no! Not all numbers are correct. Any answer in red needs correction.");
    for (EditField* f : {g->EditField6, g->EditField5, g->EditField4, g->EditField3}) expectRed(f, "?");
    EXPECT_EQ(g->EditField7->textColor(), colour::Black);
    EXPECT_EQ(g->focusedField(), g->EditField6);
    EXPECT_EQ(g->Warning->text(), "Please key in the 5 numbers then click 'Continue'.");

    // b is typed with its own sign.
    substitution(g, "7", "2", "-4");
    expectRed(g->EditField6, "7");
    expectRed(g->EditField5, "7");
    EXPECT_FALSE(g->EditField6->readOnly());

    // All five are right, so all five turn read-only with the accepted background.
    substitution(g, "-7", "2", "-4");
    EXPECT_EQ(g->StaticText13->text(), "Excellent! All your answers are correct!");
    EXPECT_EQ(g->Warning->text(), "Now calculate and key in the values.");
    for (EditField* f : {g->EditField6, g->EditField5, g->EditField4, g->EditField3, g->EditField7}) {
        EXPECT_TRUE(f->readOnly());
        EXPECT_EQ(f->backColor(), colour::Accepted);
        EXPECT_EQ(f->textColor(), colour::Black);
    }
    EXPECT_TRUE(shown(g->EditField9) && shown(g->EditField11) && shown(g->EditField12) && shown(g->Line8));
    EXPECT_TRUE(shown(g->PushButton2));
    EXPECT_FALSE(shown(g->PushButton1));
    EXPECT_EQ(g->focusedField(), g->EditField9);
}

// Tab is pressed in the first substitution field, which shows the field prompt.
TEST_F(Guide2Test, SubstitutionFieldPromptEmptiesTheWarning)
{
    Guide2* g = open(2, -7, -4, "2x  – 7x – 4 = 0");
    coefficients(g, "2", "-7", "-4");
    test::press(g->EditField6, Qt::Key_Tab);
    EXPECT_EQ(g->StaticText13->text(), "Please key in the five numbers.");
    EXPECT_TRUE(g->Warning->text().isEmpty());
    EXPECT_EQ(g->EditField6->textColor(), colour::Black);
}

// ---------------------------------------------------------------- evaluation

TEST_F(Guide2Test, EvaluationPresses)
{
    // For 3x² − 7x − 4: −b = 7, b² − 4ac = 49 + 48 = 97 and 2a = 6.
    Guide2* g = open(3, -7, -4, "3x  – 7x – 4 = 0");
    coefficients(g, "3", "-7", "-4");
    substitution(g, "-7", "3", "-4");
    // An empty press leaves Psst at 0.
    g->PushButton2->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in the answers then click 'Continue'.");
    EXPECT_EQ(g->Psst, 0);
    EXPECT_EQ(g->focusedField(), g->EditField9);

    // A press with the discriminant empty raises Psst to 1.
    evaluation(g, "7", "", "");
    EXPECT_EQ(g->StaticText13->text(), "Sorry, any answer in red is wrong and needs to be corrected.");
    expectRed(g->EditField11, "?");
    expectRed(g->EditField12, "?");
    EXPECT_EQ(g->Psst, 1);
    EXPECT_EQ(g->focusedField(), g->EditField11);

    // Only −b is wrong here, so Psst stays 1. Across these presses, Psst rises only when the
    // discriminant is empty or wrong.
    evaluation(g, "-7", "97", "6");
    expectRed(g->EditField9, "-7");
    EXPECT_EQ(g->Psst, 1);
    EXPECT_EQ(g->focusedField(), g->EditField9);

    evaluation(g, "7", "97", "6");
    EXPECT_EQ(g->StaticText13->text(), "Excellent! All your answers are correct!");
    EXPECT_EQ(g->Warning->text(), "Now calculate the final answers.");
    // 2a appears in both denominators, under each root's fraction.
    EXPECT_EQ(g->StaticText38->text(), "6");
    EXPECT_EQ(g->StaticText43->text(), "6");
    EXPECT_TRUE(shown(g->Canvas2) && shown(g->Canvas5) && shown(g->StaticText38) && shown(g->StaticText11));
    EXPECT_TRUE(shown(g->EditField13) && shown(g->EditField14) && shown(g->PushButton3));
    EXPECT_FALSE(shown(g->StaticText12) || shown(g->PushButton2));
    EXPECT_EQ(g->focusedField(), g->EditField13);
    EXPECT_EQ(g->EditField11->backColor(), colour::Accepted);
    // The root bar spans the discriminant in the fields' font, plus 2 pixels.
    EXPECT_EQ(g->Line8->x1(), 257);
    EXPECT_EQ(g->Line8->x2(), 257 + wholeWidth(QStringLiteral("97"), ReducedEquation) + 2);
}

TEST_F(Guide2Test, DiscriminantHintsComeOnlyForLongDiscriminants)
{
    // The discriminants are b² + 12 with a = 1, c = -3: 12345² + 12 = 152399037 has nine digits,
    // and 9999² + 12 = 99980013 has eight.
    struct Case { int b; const char* d; bool hints; } cases[] = {
        {12345, "152399037", true},   // nine digits
        {9999, "99980013", false},    // eight digits
    };
    for (const Case& c : cases) {
        Guide2* g = open(1, c.b, -3, "x  + 1x – 3 = 0");
        const QString b = Str(c.b);
        coefficients(g, "1", b.toLatin1().constData(), "-3");
        substitution(g, b.toLatin1().constData(), "1", "-3");
        const std::string minusB = Str(-c.b).toStdString();
        const QString before = g->Warning->text();
        QStringList seen;
        // Five presses, each with −b right and the discriminant wrong.
        for (int i = 0; i < 5; ++i) {
            evaluation(g, minusB.c_str(), "1", "2");
            seen << g->Warning->text();
        }
        if (c.hints) {
            const QString value = QStringLiteral("OK, here it is. The value of (b^2 - 4ac) is ") + c.d + QStringLiteral(".");
            const QString calc = QStringLiteral("Psst... Use the calculator in the computer for more digits.");
            // For the nine-digit case: the first wrong press keeps the earlier warning, the second
            // and third suggest the calculator, and the fourth and fifth give the value.
            EXPECT_EQ(seen, QStringList({before, calc, calc, value, value}));
            // The count stays up: a press with only −b wrong shows the value again.
            evaluation(g, "1", c.d, "2");
            EXPECT_EQ(g->Warning->text(), value);
            EXPECT_EQ(g->Psst, 5);
        } else {
            // With eight digits, no hint ever replaces the warning.
            EXPECT_EQ(seen, QStringList({before, before, before, before, before}));
        }
        // The right discriminant then opens the root row in both cases.
        evaluation(g, minusB.c_str(), c.d, "2");
        EXPECT_TRUE(shown(g->PushButton3)) << c.d;
    }
}

TEST_F(Guide2Test, DiscriminantOfZeroAndOfThirteenDigitsCanBeTyped)
{
    // x² + 6x + 9: equal roots.
    Guide2* g = open(1, 6, 9, "x  + 6x + 9 = 0");
    coefficients(g, "1", "6", "9");
    substitution(g, "6", "1", "9");
    evaluation(g, "-6", "0", "2");
    EXPECT_EQ(g->Dets, "0");
    roots(g, "-3", "-3");
    EXPECT_EQ(Window1::instance()->Answer1->text(), "-3");
    EXPECT_EQ(Window1::instance()->Answer2->text(), "-3");

    // A keyed sum with a 13-digit discriminant: the field takes every digit.
    g = open(1, 3000000, -1, "x  + 3000000x – 1 = 0");
    coefficients(g, "1", "3000000", "-1");
    substitution(g, "3000000", "1", "-1");
    fill({{g->EditField9, "-3000000"}, {g->EditField12, "2"}});
    // Fourteen characters are typed. The field keeps the first thirteen and drops the trailing
    // "5".
    fill(g->EditField11, QStringLiteral("90000000000045"));
    EXPECT_EQ(g->EditField11->text(), "9000000000004");
    g->PushButton2->Push();
    EXPECT_TRUE(shown(g->PushButton3));
}

// ---------------------------------------------------------------- roots

TEST_F(Guide2Test, RootPresses)
{
    Guide2* g = atRoots();
    g->PushButton3->Push();
    EXPECT_EQ(g->StaticText13->text(), "Please key in the two answers then click OK.");
    EXPECT_TRUE(g->EditField14->text().isEmpty());

    // Only the first root is wrong, and empty, so the message speaks of a single answer.
    roots(g, "", "-0.5");
    EXPECT_EQ(g->StaticText13->text(), "The answer in red is wrong. Please correct it.");
    expectRed(g->EditField13, "?");
    EXPECT_EQ(g->EditField14->textColor(), colour::Black);
    EXPECT_EQ(g->focusedField(), g->EditField13);

    roots(g, "4", "");
    expectRed(g->EditField14, "?");
    EXPECT_EQ(g->focusedField(), g->EditField14);

    // Both roots are wrong, so the message changes and the focus goes back to the first field.
    roots(g, "", "5");
    EXPECT_EQ(g->StaticText13->text(), "Oh no, both answers are wrong. Please check carefully.");
    expectRed(g->EditField13, "?");
    expectRed(g->EditField14, "5");
    EXPECT_EQ(g->focusedField(), g->EditField13);

    // The larger root first: the other order is wrong.
    roots(g, "-0.5", "4");
    EXPECT_EQ(g->StaticText13->text(), "Oh no, both answers are wrong. Please check carefully.");
    // A wrong pair hands nothing back to the practice window.
    EXPECT_TRUE(Window1::instance()->Answer1->text().isEmpty());

    roots(g, "4", "-0.5");
    EXPECT_EQ(g->StaticText13->text(), "Good! Both your answers are correct! Click 'Done'.");
    EXPECT_TRUE(g->Warning->text().isEmpty());
    for (EditField* f : {g->EditField13, g->EditField14}) {
        EXPECT_TRUE(f->readOnly());
        EXPECT_EQ(f->backColor(), colour::Accepted);
    }
    EXPECT_TRUE(shown(g->StaticText12));
    EXPECT_FALSE(shown(g->PushButton3));
    EXPECT_EQ(g->CButton->caption(), "Done");
    // With both roots accepted, no field keeps the focus.
    EXPECT_EQ(g->focusedField(), nullptr);
    EXPECT_EQ(Window1::instance()->Answer1->text(), "4");
    EXPECT_EQ(Window1::instance()->Answer2->text(), "-0.5");
}

TEST_F(Guide2Test, RootTexts)
{
    // Each sum once with one root typed in a form that is not the expected one.
    struct Case {
        // Each case sets the coefficients, the discriminant, the expected root texts and a wrong
        // pair that differs from them only in form.
        int a, b, c; const char* eq; const char* d; const char* r1; const char* r2; const char* wrong1; const char* wrong2;
    } cases[] = {
        {2, 1, -15, "2x  + x – 15 = 0", "121", "2.5", "-3", "2.50", "-3"},
        {2, 1, -15, "2x  + x – 15 = 0", "121", "2.5", "-3", "2.5", "-3.00"},
        {3, -7, 4, "3x  – 7x + 4 = 0", "1", "1.33", "1", "1.3", "1"},
        {10, -33, 23, "10x  – 33x + 23 = 0", "169", "2.3", "1", "2.30", "1"},
    };
    for (const Case& c : cases) {
        Guide2* g = open(c.a, c.b, c.c, c.eq);
        const std::string a = Str(c.a).toStdString(), b = Str(c.b).toStdString(), cc = Str(c.c).toStdString();
        coefficients(g, a.c_str(), b.c_str(), cc.c_str());
        substitution(g, b.c_str(), a.c_str(), cc.c_str());
        // −b and 2a are built from the case's coefficients, and only the discriminant is taken
        // from the table.
        evaluation(g, Str(-c.b).toStdString().c_str(), c.d, Str(2 * c.a).toStdString().c_str());
        ASSERT_TRUE(shown(g->PushButton3)) << c.eq;
        roots(g, c.wrong1, c.wrong2);
        EXPECT_EQ(g->StaticText13->text(), "The answer in red is wrong. Please correct it.") << c.eq;
        roots(g, c.r1, c.r2);
        EXPECT_EQ(g->CButton->caption(), "Done") << c.eq;
    }
}

TEST_F(Guide2Test, RootFieldsTakeTheDecimalSeparatorAndWarnAboutDecimals)
{
    // Both the guide's own DecPt and the platform separator reported by the test services are
    // switched to ",".
    Module1.DecPt = QStringLiteral(",");
    ts().decimalSep = QStringLiteral(",");
    Guide2* g = atRoots();
    test::type(g->EditField13, QStringLiteral("4"));
    EXPECT_EQ(g->StaticText13->text(), "Please key in the final answers.");
    // −0.5 is not whole: the two-decimal advice.
    EXPECT_TRUE(g->Warning->text().startsWith("If an answer exceeds 2 decimal places"));
    // ".", "+" and "a" are swallowed, while "-", digits and "," go in, which leaves "-0,5".
    test::type(g->EditField14, QStringLiteral("-0.+a,5"));
    EXPECT_EQ(g->EditField14->text(), "-0,5");
    enter(g->EditField14);
    EXPECT_EQ(g->CButton->caption(), "Done");
    EXPECT_EQ(Window1::instance()->Answer2->text(), "-0,5");
    // Accepted: keys change nothing.
    enter(g->EditField14);
    test::type(g->EditField13, QStringLiteral("1"));
    EXPECT_EQ(g->EditField13->text(), "4");
    EXPECT_EQ(g->EditField13->textColor(), colour::Black);
}

// ---------------------------------------------------------------- field filters

TEST_F(Guide2Test, TypingIntoAFieldGreysPromptsAndMakesItsStepTheDefault)
{
    Guide2* g = open(2, -7, -4, "2x  – 7x – 4 = 0");
    // The first key greys the field, prompts for three numbers and makes this row's button the
    // default.
    test::type(g->EditField10, QStringLiteral("5"));
    EXPECT_EQ(g->EditField10->textColor(), colour::TypingGrey);
    EXPECT_EQ(g->StaticText13->text(), "Please key in the three numbers.");
    EXPECT_EQ(g->StaticText13->textColor(), Start);
    EXPECT_EQ(g->EditField10->text(), "5");
    EXPECT_EQ(g->defaultButton(), g->PushButton4);
    // Letters, "+", the point and blanks never go in; the limit holds.
    test::type(g->EditField10, QStringLiteral("a+. 1234567"));
    EXPECT_EQ(g->EditField10->text(), "5123456");
    // A "?" goes as soon as the pupil types beside it.
    coefficients(g, "2", "", "");
    ASSERT_EQ(g->EditField1->text(), "?");
    // A digit typed beside "?" replaces it, and the caret ends after the digit.
    test::type(g->EditField1, QStringLiteral("3"));
    EXPECT_EQ(g->EditField1->text(), "3");
    EXPECT_EQ(g->EditField1->selStart(), 1);
    // The caret is put before the "?", and the typed "-" still replaces it.
    g->EditField2->setSelStart(0);
    test::type(g->EditField2, QStringLiteral("-"));
    EXPECT_EQ(g->EditField2->text(), "-");
    // Return presses the row's step once.
    fill({{g->EditField10, "2"}, {g->EditField1, "-7"}, {g->EditField2, "-4"}});
    enter(g->EditField2);
    EXPECT_EQ(g->StaticText13->text(), "Excellent! All three answers are correct!");
    EXPECT_TRUE(g->EditField6->text().isEmpty());
}

TEST_F(Guide2Test, DiscriminantFieldRefusesMinusWhileItsNeighboursTakeIt)
{
    Guide2* g = open(2, -7, -4, "2x  – 7x – 4 = 0");
    coefficients(g, "2", "-7", "-4");
    substitution(g, "-7", "2", "-4");
    // "-1" is typed into each evaluation field: −b and 2a keep the minus, while the discriminant
    // field drops it.
    test::type(g->EditField9, QStringLiteral("-1"));
    test::type(g->EditField11, QStringLiteral("-1"));
    test::type(g->EditField12, QStringLiteral("-1"));
    EXPECT_EQ(g->EditField9->text(), "-1");
    EXPECT_EQ(g->EditField11->text(), "1");
    EXPECT_EQ(g->EditField12->text(), "-1");
}

// ---------------------------------------------------------------- numerators

TEST_F(Guide2Test, NumeratorsCentreMinusBAndTheRootOfD)
{
    Guide2* g = atRoots();
    // Both numerator canvases are painted into one recorder, so their texts and lines arrive in
    // paint order.
    RecordingGraphics rec(0.5);
    g->Canvas2_Paint(rec);
    g->Canvas5_Paint(rec);
    const auto texts = rec.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "7 + √81");
    EXPECT_EQ(texts[1].text, "7 - √81");
    // Seven characters of 8 px in 185: starts at 64; the root bar over "81", the fraction bar 2 px beyond.
    EXPECT_EQ(texts[0].x, 64);
    EXPECT_EQ(texts[0].y, 17);
    std::vector<RecordingGraphics::Op> lines;
    for (const auto& op : rec.ops)
        if (op.kind == RecordingGraphics::Op::Line) lines.push_back(op);
    ASSERT_EQ(lines.size(), 4u);
    const auto ends = [](const RecordingGraphics::Op& op) { return std::vector<double>{op.x, op.y, op.x2, op.y2}; };
    // The root bar starts 5 characters × 8 px after x 64, at 104, and covers the two characters of
    // "81" (16 px), ending at 120. The fraction bar runs from 64 − 2 = 62 to 120 + 2 = 122.
    EXPECT_EQ(ends(lines[0]), std::vector<double>({104, 1, 120, 1}));
    EXPECT_EQ(ends(lines[1]), std::vector<double>({62, 20, 122, 20}));
}

// ---------------------------------------------------------------- hand-back

TEST_F(Guide2Test, GuideMeToDoneMarksTheSumAsGuided)
{
    using namespace drilltest;
    // A practice run with its first question; the guide works on the simplified coefficients that
    // Module1 holds for it.
    Window1* w = openRun(4);
    start(w);
    const int n = Module1.N;
    ASSERT_EQ(n, 1);
    w->GuideButton->Push();
    Guide2* g = Guide2::existing();
    ASSERT_NE(g, nullptr);
    // Only some questions open on the rearrange step. When it shows, the simplified left side is
    // the right reply.
    if (g->EditField8->visible()) {
        fill(g->EditField8, Module1.EqLeft);
        g->PushButton5->Push();
    }
    const auto txt = [](double v) { return Str(v).toStdString(); };
    const std::string a = txt(Module1.Ac), b = txt(Module1.Bc), c = txt(Module1.Cc);
    coefficients(g, a.c_str(), b.c_str(), c.c_str());
    substitution(g, b.c_str(), a.c_str(), c.c_str());
    // The discriminant and the roots are built from the same simplified coefficients, and
    // guideRootText turns the roots into the texts the guide expects.
    const double d = Module1.Bc * Module1.Bc - 4 * Module1.Ac * Module1.Cc;
    evaluation(g, txt(-Module1.Bc).c_str(), txt(d).c_str(), txt(2 * Module1.Ac).c_str());
    const double s = std::sqrt(d);
    const std::string r1 = guideRootText((-Module1.Bc + s) / (2 * Module1.Ac)).toStdString();
    const std::string r2 = guideRootText((-Module1.Bc - s) / (2 * Module1.Ac)).toStdString();
    roots(g, r1.c_str(), r2.c_str());
    ASSERT_EQ(g->CButton->caption(), "Done");
    EXPECT_EQ(w->Answer1->text(), QString::fromStdString(r1));

    // Done closes the guide and hands the sum back: it is marked " G", one guide mark is scored,
    // GuideUse is cleared and the practice window's answer controls are closed.
    g->CButton->Push();
    test::settle();
    EXPECT_EQ(Guide2::existing(), nullptr);
    EXPECT_EQ(Module1.Indicator[n], " G");
    EXPECT_EQ(Module1.GuideMarks, 1);
    EXPECT_EQ(Module1.Score, 1);
    EXPECT_EQ(Module1.GuideUse, 0);
    EXPECT_FALSE(w->OKButton->visible());
    EXPECT_FALSE(w->GuideButton->enabled());
}

TEST_F(Guide2Test, ExitGuideLeavesThePracticeAnswersAndStillMarksTheSumGuided)
{
    using namespace drilltest;
    Window1* w = openRun(4);
    start(w);
    w->GuideButton->Push();
    Guide2* g = Guide2::existing();
    ASSERT_NE(g, nullptr);
    // One wrong first step is enough to count as guided.
    if (g->EditField8->visible()) {
        fill(g->EditField8, QStringLiteral("7"));
        g->PushButton5->Push();
    } else {
        coefficients(g, "7", "", "");
    }
    EXPECT_EQ(Module1.GuideUse, 1);
    // Exit Guide leaves the practice window's answers empty and its OK button showing.
    g->CButton->Push();
    test::settle();
    EXPECT_TRUE(w->OKButton->visible());
    EXPECT_TRUE(w->Answer1->text().isEmpty());
    // The sum answered right after the guide is still marked as guided.
    answerRight(w);
    EXPECT_EQ(Module1.Indicator[Module1.N], " G");
}

} // namespace
