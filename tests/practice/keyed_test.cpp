/*
 * Tests drive the keyed-question row of Window1, where a pupil enters a, b, c and a letter for
 * their own quadratic, and check both the per-key filters and what OK does with the finished row.
 * Each test starts from SetUp, which resets Module1 and activates the shared window, then usually
 * calls showRow to put the window in the entering state before setting texts or typing. Key
 * filters are called directly, through KeyDown and EditField2_KeyDown, to read their
 * swallowed-or-passed result, while QTest clicks go through the widget so the TextChange
 * normalisers and focus handlers run too. OK fills Module1 with the question's state, which the
 * tests read back; ts() counts beeps and carries the Control flag.
 */
#include "app/window1.h"
#include "engine/equationdisplay.h"
#include "engine/module1.h"
#include "platform/fonts.h"
#include "platform/numtext.h"
#include "practice/normalisers.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QTest>
#include <gtest/gtest.h>
#include <random>

using namespace vx;
using keyed::Coefficient;
using vx::test::ts;

namespace {

// Feedback-line colours the tests expect: Refusal when OK turns an equation down, Warning when the
// letter filter refuses a key, and Prompt for the key-in prompt.
const QColor Refusal(255, 225, 103);
const QColor Warning(255, 222, 0);
const QColor Prompt(250, 250, 250);
// Expected feedback texts, compared word for word with RorWStaticText.
const QString KeyInPrompt = QStringLiteral("Please key in a quadratic equation.");
const QString NoConstant = QStringLiteral("The constant term cannot be left blank. Please enter a value.");
const QString NoRealRoots = QStringLiteral("This equation has no real roots. Please change it.");
const QString NotFactorable = QStringLiteral("This equation cannot be solved by factorisation. Please change it.");
const QString TooSmall = QStringLiteral("The answers are too small to be accurate to 2 decimal places. Please change the equation.");
const QString CapsLock = QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters.");
const QString AvoidABC = QStringLiteral("Please avoid using a, b or c which are constants in the general formula.");

// Literals are read as UTF-8, so expected texts that hold the en dash compare correctly.
QString q(const char* s) { return QString::fromUtf8(s); }

class KeyedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        // The same window instance is reused across tests, so showRow has to reset every field and
        // label the tests look at.
        w = Window1::instance();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)); // focus events need the active window
    }
    // Resetting again after each test leaves Module1 clean for whatever runs next.
    void TearDown() override { Module1.reset(); }

    // The window as "Practise Now" leaves it for keyed question n.
    void showRow(int n = 1)
    {
        // Level 5 and N are set directly instead of going through the start screen; N is the index
        // OK stores into, so Eq, A, An1 and the rest are read at n afterwards.
        Module1.Level = 5;
        Module1.N = n;
        w->EquationNumber->setText(Str(n));
        w->HelpButton->setEnabled(false);
        w->StaticText4->setVisible(false);
        // EditField5 takes the focus first, so a later setFocus on another field runs a's
        // lost-focus handling as a pupil's move would.
        for (Control* c : row()) c->setVisible(true);
        w->EditField5->setFocus();
        w->EqButton->setVisible(true);
        w->Canvas1->setVisible(false);
        // Starting texts: "+" in b and c, "x" as the letter and an empty a. These are the texts
        // the leave-empty and tab tests expect to find or to have put back.
        w->EditField1->setText(q("+"));
        w->EditField2->setText(q("x"));
        w->EditField5->setText(QString());
        w->EditField6->setText(q("+"));
        w->StaticText24->setVisible(true);
        for (Control* c : std::initializer_list<Control*>{w->Answer1, w->Answer2, w->StaticText11, w->StaticText16, w->StaticText19})
            c->setVisible(false);
        w->PopupMenu1->setEnabled(true);
        // Prompt text and colour are reset so the letter-filter tests can tell whether a key
        // changed them.
        w->RorWStaticText->setTextColor(Prompt);
        w->RorWStaticText->setText(KeyInPrompt);
    }

    // The four edit fields in screen order with the three static texts between them; they are all
    // shown while entering and all hidden once OK accepts.
    std::vector<Control*> row() const
    {
        return {w->EditField5, w->EditField2, w->StaticText23, w->EditField6, w->StaticText22, w->EditField1, w->StaticText21};
    }

    // A maps to EditField5, B to EditField6, and any other value to EditField1.
    EditField* field(Coefficient c) const
    {
        return c == Coefficient::A ? w->EditField5 : c == Coefficient::B ? w->EditField6 : w->EditField1;
    }

    // Calls the field's own key filter without typing. True means the key is swallowed, and the
    // text is not touched, so only the decision is tested.
    bool keyDown(Coefficient c, const QString& key)
    {
        return field(c)->KeyDown(key);
    }

    // The four texts as they stand when OK is pressed.
    void keyIn(const char* a, const char* letter, const char* b, const char* c)
    {
        // setText runs each field's TextChange normaliser, so a text that breaks a field's rules
        // is changed on the way in; setRaw is used where the raw text must stand.
        w->EditField5->setText(q(a));
        w->EditField2->setText(q(letter));
        w->EditField6->setText(q(b));
        w->EditField1->setText(q(c));
    }

    // Pushes OK directly; the Return tests show that Return in a field reaches the same button.
    void accept() { w->EqButton->Push(); }

    Window1* w = nullptr;
};

// A text put into a field without its normaliser, as another route than typing would.
void setRaw(EditField* f, const QString& text)
{
    // The handler is detached only around setText and then restored, so this one text skips the
    // normaliser while later typing is normalised as usual.
    auto handler = f->TextChange;
    f->TextChange = nullptr;
    f->setText(text);
    f->TextChange = handler;
}

void select(EditField* f, int start, int length)
{
    // The caret goes to start with length characters selected after it; a length of 0 leaves a
    // bare caret.
    f->setSelStart(start);
    f->setSelLength(length);
}

// ---------------------------------------------------------------- coefficient filters

struct FilterCase {
    // Text is put in raw; start and length place the caret or selection before the key is tried.
    const char* text;
    int start;
    int length;
    const char* outcomes; // a/b/c for the keys 0, 5 and a sign: 'i' let through, 'o' swallowed, '-' not a case
};

// Keys 0, 5 and + / - over the texts, carets and selections that matter.
TEST_F(KeyedTest, CoefficientFiltersDecideByTextCaretAndSelection)
{
    // showRow makes the fields visible, so they can take focus.
    showRow();
    const FilterCase cases[] = {
        {"", 0, 0, "oio iii iii"},        // empty field
        {"+", 0, 0, "ooo oio ooo"},       // lone +, caret in front of it
        {"+", 1, 0, "oio iii iii"},       // lone +, caret after it
        {"+", 0, 1, "oio iii iii"},       // lone + selected
        {"12", 0, 0, "ooo iii iii"},
        {"12", 1, 0, "iii iii ooo"},
        {"12", 2, 0, "iii iii ooo"},
        {"12", 0, 2, "oio iii iii"},      // all selected
        {"+3", 1, 0, "ooo iii iii"},
        {"+3", 1, 1, "oio iii iii"},      // the 3 selected
        {"+1234", 0, 1, "ooo oii iii"},   // sign and four digits, the sign selected
        {"+12345", 0, 1, "-oo -oo -ii"},  // sign and five digits (b and c only)
    };
    // The third key stands for a sign: both "+" and "-" are tried against the same expected
    // outcome.
    const char* keys[] = {"0", "5", "+"};
    for (const FilterCase& c : cases) {
        const QString outcomes = q(c.outcomes);
        for (int k = 0; k < 3; ++k) {
            for (int f = 0; f < 3; ++f) {
                // Outcomes come in groups of four characters, three fields and a space, so key k
                // in field f reads position k*4+f. For {"+", 0, 0, "ooo oio ooo"} the key 5 (k 1)
                // in b (f 1) reads position 5, which is 'i', so it is let through.
                const QChar expected = outcomes[k * 4 + f];
                // A '-' marks cases that do not apply, such as a text with five digits in a, which
                // holds at most four.
                if (expected == QLatin1Char('-')) continue;
                // The loop index is cast to Coefficient, so f 0, 1 and 2 stand for a, b and c, in
                // step with the "abc"[f] label in the failure message.
                const Coefficient coef = Coefficient(f);
                const QStringList signs = k == 2 ? QStringList{q("+"), q("-")} : QStringList{q(keys[k])};
                for (const QString& key : signs) {
                    EditField* fld = field(coef);
                    // Focus comes first so that focus-in handling cannot move the caret set below,
                    // and the case text goes in raw so the normaliser cannot change it.
                    fld->setFocus();
                    setRaw(fld, q(c.text));
                    select(fld, c.start, c.length);
                    const bool swallowed = keyDown(coef, key);
                    EXPECT_EQ(swallowed, expected == QLatin1Char('o'))
                        << "field " << "abc"[f] << " text \"" << c.text << "\" at " << c.start << "+" << c.length << " key " << key.toStdString();
                    // The key itself, typed: a swallowed one leaves text and caret as they were.
                    if (swallowed && keyed::isFinal(coef, q(c.text), q("x"))) {
                        // For a swallowed key the widget click must leave everything as it was;
                        // for example "12" with the caret at 0 swallows a 0 in each field, so the
                        // text must stay "12" and the caret at 0.
                        select(fld, c.start, c.length);
                        QTest::keyClick(fld->widget(), key[0].toLatin1());
                        EXPECT_EQ(fld->text(), q(c.text));
                        EXPECT_EQ(fld->selStart(), c.start);
                        EXPECT_EQ(fld->selLength(), c.length);
                    }
                }
            }
        }
    }
    EXPECT_EQ(ts().beeps, 0); // the coefficient filters never beep
}

TEST_F(KeyedTest, OnlyDigitsSignsAndEditingKeysPassTheCoefficientFields)
{
    showRow();
    // Each key is passed as the one-character string the filter receives. The passing set includes
    // backspace and tab; the swallowed set includes 30 and 31, which the letter test labels Up and
    // Down, 3, which it labels Enter, and letters, space and the point.
    const QString passing[] = {q("\x08"), q("\t"), QString(QChar(28)), QString(QChar(29)), QString(QChar(127))};
    const QString swallowed[] = {QString(QChar(30)), QString(QChar(31)), q("\x03"), QString(QChar(27)), q("q"), q("x"),
                                 q(" "), q("."), QString(QChar(1)), QString(QChar(4))};
    for (Coefficient c : {Coefficient::A, Coefficient::B, Coefficient::C}) {
        EditField* f = field(c);
        // "+12" with the caret after the sign gives every field the same text and position to
        // judge the keys from.
        setRaw(f, q("+12"));
        f->setSelStart(1);
        for (const QString& k : passing) EXPECT_FALSE(keyDown(c, k)) << int(k[0].unicode());
        for (const QString& k : swallowed) EXPECT_TRUE(keyDown(c, k)) << int(k[0].unicode());
    }
    // The feedback line is set beforehand to see whether a coefficient key would overwrite it.
    w->RorWStaticText->setText(q("The constant term cannot be left blank. Please enter a value."));
    keyDown(Coefficient::C, q("q"));
    EXPECT_EQ(w->RorWStaticText->text(), NoConstant); // coefficient keys leave the feedback line alone
    EXPECT_EQ(ts().beeps, 0);
}

TEST_F(KeyedTest, ReturnInAnyFieldPushesOkOnceAndInsertsNothing)
{
    showRow();
    keyIn("2", "y", "+3", "-4");
    int pushes = 0;
    // Action is replaced, so each push is only counted and no equation is accepted, which leaves
    // the four texts to show that Return inserted nothing.
    w->EqButton->Action = [&] { ++pushes; };
    for (EditField* f : {w->EditField5, w->EditField2, w->EditField6, w->EditField1}) {
        f->setFocus();
        test::press(f, Qt::Key_Return);
    }
    // One push for each of the four fields.
    EXPECT_EQ(pushes, 4);
    EXPECT_EQ(w->EditField5->text(), q("2"));
    EXPECT_EQ(w->EditField2->text(), q("y"));
    EXPECT_EQ(w->EditField6->text(), q("+3"));
    EXPECT_EQ(w->EditField1->text(), q("-4"));
    // Enter does nothing in a coefficient field.
    test::press(w->EditField1, Qt::Key_Enter);
    EXPECT_EQ(pushes, 4);
    EXPECT_EQ(ts().beeps, 0);
}

struct Typing {
    Coefficient field;
    const char* start;
    const char* keys; // typed one by one with the caret at the end
    const char* after;
    // Caret position expected after the last key.
    int caret;
};

TEST_F(KeyedTest, TypedKeysLeaveTheNormalisedText)
{
    showRow();
    // Rows are traced key by key; for b "+" with keys "005", "+0" and "+00" stand, and the 5 drops
    // the leading zeros to "+5" with the caret at 2. A lone 0 vanishes from a and from c, since
    // neither may be zero, but b keeps it.
    const Typing rows[] = {
        {Coefficient::A, "", "0", "", 0},
        {Coefficient::A, "", "-0", "-", 1},
        {Coefficient::A, "", "-30", "-30", 3},
        {Coefficient::A, "", "12345", "1234", 4},  // the fifth character is over the limit
        {Coefficient::A, "", "3-", "3", 1},        // a sign after a digit is swallowed
        {Coefficient::B, "+", "0", "+0", 2},
        {Coefficient::B, "+", "00", "+00", 3},
        {Coefficient::B, "+", "005", "+5", 2},
        {Coefficient::B, "+", "-", "-", 1},        // a sign after the leading sign replaces it
        {Coefficient::B, "+", "-12", "-12", 3},
        {Coefficient::B, "+", "1234567", "+12345", 6},
        {Coefficient::C, "+", "0", "+", 1},
        {Coefficient::C, "+", "-06", "-6", 2},
        {Coefficient::C, "+", "123456", "+12345", 6},
    };
    for (const Typing& r : rows) {
        EditField* f = field(r.field);
        f->setFocus();
        f->setText(q(r.start));
        // A start beyond the end puts the caret at the end of the text.
        f->setSelStart(99);
        QTest::keyClicks(f->widget(), q(r.keys));
        EXPECT_EQ(f->text(), q(r.after)) << "abc"[int(r.field)] << " " << r.keys;
        EXPECT_EQ(f->selStart(), r.caret) << "abc"[int(r.field)] << " " << r.keys;
    }
}

TEST_F(KeyedTest, ASignTypedAfterTheSignOfAFullTextReplacesIt)
{
    showRow();
    w->EditField6->setFocus();
    w->EditField6->setText(q("+12345"));
    w->EditField6->setSelStart(1);
    // At the caret after the sign, "-" takes the place of "+" and the five digits stay.
    QTest::keyClick(w->EditField6->widget(), '-');
    EXPECT_EQ(w->EditField6->text(), q("-12345"));
    EXPECT_EQ(w->EditField6->selStart(), 1);
    // A digit in front of b's sign is let through; the text stays a sign and five digits.
    w->EditField6->setSelStart(0);
    // The 7 goes in after the sign and the last digit falls off, so "-12345" becomes "-71234" with
    // the caret at 2, still a sign and five digits.
    QTest::keyClick(w->EditField6->widget(), '7');
    EXPECT_EQ(w->EditField6->text(), q("-71234"));
    EXPECT_EQ(w->EditField6->selStart(), 2);
    EXPECT_EQ(Module1.Tem, 6);
}

TEST_F(KeyedTest, TheNormalisersRemoveTheCurrentLetter)
{
    showRow();
    w->EditField2->setFocus();
    // Typing over the selected letter makes y the question's letter in Module1.V[1]; the
    // normalisers then strip that letter from coefficient texts, so "+4y" becomes "+4" and "y3"
    // becomes "3".
    select(w->EditField2, 0, 1);
    QTest::keyClick(w->EditField2->widget(), 'y');
    ASSERT_EQ(Module1.V[1], q("y"));
    w->EditField1->setText(q("+4y"));
    EXPECT_EQ(w->EditField1->text(), q("+4"));
    w->EditField5->setText(q("y3"));
    EXPECT_EQ(w->EditField5->text(), q("3"));
}

// ---------------------------------------------------------------- letter field

TEST_F(KeyedTest, LetterFilterBeepsAndExplainsRefusedKeys)
{
    showRow();
    struct Row {
        QString key;
        bool swallowed;
        int beeps;
        QString message;
        QColor colour;
    };
    const Row rows[] = {
        {q("y"), false, 0, KeyInPrompt, Prompt},
        {q("d"), false, 0, KeyInPrompt, Prompt},
        {q("X"), true, 1, CapsLock, Warning},
        {q("A"), true, 1, CapsLock, Warning},
        {q("b"), true, 1, AvoidABC, Warning},
        {q("a"), true, 1, AvoidABC, Warning},
        {q("5"), true, 1, KeyInPrompt, Prompt},
        {q(" "), true, 1, KeyInPrompt, Prompt},
        {q("\x03"), true, 1, KeyInPrompt, Prompt},       // Enter
        {QString(QChar(30)), true, 1, KeyInPrompt, Prompt}, // Up
        {QString(QChar(31)), true, 1, KeyInPrompt, Prompt}, // Down
        {q("\x08"), false, 0, KeyInPrompt, Prompt},
        {q("\t"), false, 0, KeyInPrompt, Prompt},
        {QString(QChar(28)), false, 0, KeyInPrompt, Prompt},
        {QString(QChar(29)), false, 0, KeyInPrompt, Prompt},
        {QString(QChar(127)), false, 0, KeyInPrompt, Prompt},
    };
    for (const Row& r : rows) {
        // An odd colour and text go in before each row, so the message and colour read afterwards
        // come from the filter itself. For example "X" beeps once and shows the Caps Lock message
        // in Warning, while "5" beeps but puts back the key-in prompt in Prompt.
        w->RorWStaticText->setTextColor(QColor(1, 2, 3));
        w->RorWStaticText->setText(q("earlier message"));
        const int before = ts().beeps;
        EXPECT_EQ(w->EditField2_KeyDown(r.key), r.swallowed) << int(r.key[0].unicode());
        EXPECT_EQ(ts().beeps - before, r.beeps) << int(r.key[0].unicode());
        EXPECT_EQ(w->RorWStaticText->text(), r.message) << int(r.key[0].unicode());
        EXPECT_EQ(w->RorWStaticText->textColor(), r.colour) << int(r.key[0].unicode());
    }
}

TEST_F(KeyedTest, ReturnInTheLetterFieldLeavesTheFeedbackLineToOk)
{
    showRow();
    int pushes = 0;
    // Return in the letter field is swallowed and pushes OK once; the NoConstant text set before
    // must still stand, since it is OK's to change.
    w->EqButton->Action = [&] { ++pushes; };
    w->RorWStaticText->setText(NoConstant);
    EXPECT_TRUE(w->EditField2_KeyDown(q("\r")));
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(w->RorWStaticText->text(), NoConstant);
    EXPECT_EQ(ts().beeps, 0);
}

TEST_F(KeyedTest, ControlWithBackslashOrRightBracketIsSwallowedSilently)
{
    showRow();
    // With Control held, "\\" and "]" are swallowed without a beep while "1" still beeps; without
    // Control, "\\" beeps. The counts run on, giving 0, 1 and then 2.
    ts().controlHeld = true;
    EXPECT_TRUE(w->EditField2_KeyDown(q("\\")));
    EXPECT_TRUE(w->EditField2_KeyDown(q("]")));
    EXPECT_EQ(ts().beeps, 0);
    EXPECT_TRUE(w->EditField2_KeyDown(q("1")));
    EXPECT_EQ(ts().beeps, 1);
    ts().controlHeld = false;
    EXPECT_TRUE(w->EditField2_KeyDown(q("\\")));
    EXPECT_EQ(ts().beeps, 2);
}

TEST_F(KeyedTest, ControlKeysTypedInTheLetterFieldReachItsFilter)
{
    showRow();
    w->EditField2->setFocus();
    // Real key presses with Control: each chord leaves the letter "x" in place and the key-in
    // prompt on the feedback line, and only Y and 1 beep.
    ts().controlHeld = true;
    const struct {
        Qt::Key key;
        int beeps;
    } chords[] = {{Qt::Key_Y, 1}, {Qt::Key_Backslash, 0}, {Qt::Key_BracketRight, 0}, {Qt::Key_1, 1}};
    for (const auto& c : chords) {
        w->RorWStaticText->setText(q("earlier message"));
        const int before = ts().beeps;
        test::press(w->EditField2, c.key, Qt::ControlModifier);
        EXPECT_EQ(ts().beeps - before, c.beeps) << c.key;
        EXPECT_EQ(w->RorWStaticText->text(), KeyInPrompt) << c.key;
        EXPECT_EQ(w->EditField2->text(), q("x")) << c.key;
    }
}

TEST_F(KeyedTest, ATypedLetterReplacesTheSelectedOneAndReachesTheLabels)
{
    showRow();
    // Tab from a selects the whole letter, so the next letter typed replaces it.
    test::press(w->EditField5, Qt::Key_Tab); // into the letter field: the letter is selected
    ASSERT_EQ(w->focusedField(), w->EditField2);
    EXPECT_EQ(w->EditField2->selStart(), 0);
    EXPECT_EQ(w->EditField2->selLength(), 1);
    QTest::keyClick(w->EditField2->widget(), 'y');
    EXPECT_EQ(w->EditField2->text(), q("y"));
    EXPECT_EQ(w->StaticText22->text(), q("y"));
    EXPECT_EQ(Module1.V[1], q("y"));
    EXPECT_EQ(w->StaticText24->text(), q("Note: If there is no middle term, key in as 0y."));
    EXPECT_EQ(w->StaticText16->text(), q("Your answer:  y ="));
    // A second letter does not fit beside the first.
    QTest::keyClick(w->EditField2->widget(), 'z');
    EXPECT_EQ(w->EditField2->text(), q("y"));

    // Cleared: the labels follow, and leaving the field puts "x" back.
    test::press(w->EditField2, Qt::Key_Backspace);
    EXPECT_EQ(w->EditField2->text(), QString());
    EXPECT_EQ(w->StaticText22->text(), QString());
    EXPECT_EQ(w->StaticText24->text(), q("Note: If there is no middle term, key in as 0."));
    EXPECT_EQ(w->StaticText16->text(), q("Your answer:   ="));
    EXPECT_EQ(Module1.V[1], QString());
    test::press(w->EditField2, Qt::Key_Tab);
    EXPECT_EQ(w->EditField2->text(), q("x"));
    EXPECT_EQ(w->StaticText22->text(), q("x"));
    EXPECT_EQ(Module1.V[1], q("x"));
}

// ---------------------------------------------------------------- focus

TEST_F(KeyedTest, TabbingIntoALonePlusPutsTheCaretAfterIt)
{
    showRow();
    w->EditField2->setFocus();
    // Tab into b, where the text is a lone "+", leaves the caret after it, so a typed 5 makes
    // "+5"; c behaves the same way with 6.
    test::press(w->EditField2, Qt::Key_Tab);
    ASSERT_EQ(w->focusedField(), w->EditField6);
    EXPECT_EQ(w->EditField6->selStart(), 1);
    EXPECT_EQ(w->EditField6->selLength(), 0);
    QTest::keyClick(w->EditField6->widget(), '5');
    EXPECT_EQ(w->EditField6->text(), q("+5"));

    test::press(w->EditField6, Qt::Key_Tab);
    ASSERT_EQ(w->focusedField(), w->EditField1);
    EXPECT_EQ(w->EditField1->selStart(), 1);
    EXPECT_EQ(w->EditField1->selLength(), 0);
    QTest::keyClick(w->EditField1->widget(), '6');
    EXPECT_EQ(w->EditField1->text(), q("+6"));
}

TEST_F(KeyedTest, LeavingAnEmptyFieldPutsBackItsStartingText)
{
    showRow();
    for (EditField* f : {w->EditField6, w->EditField1}) {
        f->setFocus();
        f->setText(QString());
        EXPECT_EQ(f->text(), QString()); // not before the field is left
        w->EditField5->setFocus();
        EXPECT_EQ(f->text(), q("+"));
    }
    // Unlike b and c, an emptied a gets no starting text back when it loses focus.
    w->EditField5->setText(QString());
    w->EditField6->setFocus();
    EXPECT_EQ(w->EditField5->text(), QString()); // an empty a stays empty
}

// ---------------------------------------------------------------- accepting

TEST_F(KeyedTest, AcceptingXSquaredPlus5XPlus6)
{
    showRow();
    // With a left empty, the leading coefficient is read as 1, as A[1] shows below.
    w->EditField5->setFocus(); // a left empty
    test::press(w->EditField5, Qt::Key_Tab);
    test::press(w->EditField2, Qt::Key_Tab);
    QTest::keyClicks(w->EditField6->widget(), q("5"));
    test::press(w->EditField6, Qt::Key_Tab);
    QTest::keyClicks(w->EditField1->widget(), q("6"));
    test::press(w->EditField1, Qt::Key_Return);

    // A const reference is used so that the checks cannot change the state under test.
    const Module1_t& m = Module1;
    EXPECT_EQ(m.N, 1);
    EXPECT_EQ(m.A[1], 1);
    EXPECT_EQ(m.B[1], 5);
    EXPECT_EQ(m.C[1], 6);
    EXPECT_EQ(m.V[1], q("x"));
    EXPECT_EQ(m.Eq[1], q("x   + 5x + 6 = 0"));
    EXPECT_EQ(m.dp1str[1], q("x"));
    // dist1 is the width of the leading text in bold 16-point Helvetica, plus one, cut to an int.
    EXPECT_EQ(m.dist1[1], int(textWidth(makeFont(q("Helvetica"), 16, true), q("x")) + 1));
    EXPECT_EQ(m.Ans1[1], -2.0);
    EXPECT_EQ(m.Ans2[1], -3.0);
    EXPECT_EQ(m.Ans1s, q("-2"));
    EXPECT_EQ(m.Ans2s, q("-3"));
    EXPECT_EQ(m.An1[1], q("-2"));
    EXPECT_EQ(m.An2[1], q("-3"));
    EXPECT_EQ(m.Flag, 0);
    EXPECT_EQ(m.w, 1);
    EXPECT_EQ(m.s, 10); // 600 ticks
    EXPECT_EQ(m.RFresh, 1);
    EXPECT_EQ(m.Ac, 1);
    EXPECT_EQ(m.Bc, 5);
    EXPECT_EQ(m.Cc, 6);

    EXPECT_EQ(w->EquationNumber->text(), q("1"));
    for (Control* c : std::initializer_list<Control*>{w->Canvas1, w->Answer1, w->Answer2, w->OKButton, w->StaticText15,
                                                      w->StaticText16, w->StaticText19, w->StaticText4})
        EXPECT_TRUE(c->visible()) << c->name().toStdString();
    for (Control* c : row()) EXPECT_FALSE(c->visible()) << c->name().toStdString();
    for (Control* c : std::initializer_list<Control*>{w->StaticText24, w->StaticText11, w->EqButton})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_TRUE(w->Answer1->enabled());
    EXPECT_TRUE(w->Answer2->enabled());
    EXPECT_TRUE(w->GuideButton->enabled());
    EXPECT_TRUE(w->HelpButton->enabled());
    EXPECT_TRUE(w->PopupMenu1->enabled()); // whole factors: the method may still change
    EXPECT_EQ(w->RorWStaticText->text(), q("Type in your answers."));
    EXPECT_EQ(w->RorWStaticText->textColor(), QColor(255, 255, 0));
    EXPECT_EQ(w->focusedField(), w->Answer1);
    EXPECT_EQ(w->TimerText->text(), q("0 : 00"));
    EXPECT_EQ(ts().beeps, 0);
    // The row keeps its texts.
    EXPECT_EQ(w->EditField6->text(), q("+5"));
    EXPECT_EQ(w->EditField1->text(), q("+6"));
}

TEST_F(KeyedTest, EquationTextsOfKeyedEquations)
{
    struct Row { const char* a; const char* letter; const char* b; const char* c; const char* eq; const char* lead; };
    const Row rows[] = {
        {"", "x", "+5", "+6", "x   + 5x + 6 = 0", "x"},
        {"+", "x", "+5", "+6", "x   + 5x + 6 = 0", "x"},
        {"-", "x", "+5", "-6", "–x   + 5x – 6 = 0", "–x"},
        {"2", "y", "-3", "+1", "2y   – 3y + 1 = 0", "2y"},
        {"-1", "x", "+0", "+4", "–x   + 4 = 0", "–x"},
        {"", "x", "+0", "-9", "x   – 9 = 0", "x"},
        {"", "x", "+", "-6", "x   + x – 6 = 0", "x"},
        {"-3", "p", "-", "+2", "–3p   – p + 2 = 0", "–3p"},
    };
    const QFont font = makeFont(q("Helvetica"), 16, true);
    for (const Row& r : rows) {
        Module1.reset();
        showRow();
        keyIn(r.a, r.letter, r.b, r.c);
        accept();
        EXPECT_EQ(Module1.Eq[1], q(r.eq));
        EXPECT_EQ(Module1.dp1str[1], q(r.lead));
        // Measured with the hyphen, corrected for the en dash it is drawn with.
        QString measured = q(r.lead).replace(QChar(EnDash), QLatin1Char('-'));
        double width = textWidth(font, measured);
        if (q(r.lead).startsWith(QChar(EnDash))) width += textWidth(font, QString(QChar(EnDash))) - textWidth(font, q("-"));
        EXPECT_EQ(Module1.dist1[1], int(width + 1)) << r.eq;
    }
}

struct Refused {
    // Row label printed with each failure; method is the PopupMenu1 index set before OK.
    const char* name;
    int method;
    const char* a;
    const char* b;
    const char* c;
    QString message;
    int focusField; // 5, 1 or 0 for unchanged
};

TEST_F(KeyedTest, EachRefusalShowsItsMessageBeepsAndMovesTheFocus)
{
    // Worked case for too small: 1000x² + 1001x + 1 has discriminant 1002001 − 4000 = 998001 =
    // 999², so its roots are (−1001 ± 999)/2000, that is −0.001 and −1, and −0.001 does not
    // survive two decimal places.
    const Refused rows[] = {
        {"blank constant", 0, "", "+5", "+", NoConstant, 1},
        {"no real roots", 0, "", "+", "+1", NoRealRoots, 5},
        {"not factorable", 1, "", "+3", "+1", NotFactorable, 5},
        {"roots too small", 0, "1000", "+1001", "+1", TooSmall, 5},
    };
    for (const Refused& r : rows) {
        Module1.reset();
        // Question 4, so the test can see that a refusal leaves N where it was.
        showRow(4);
        w->PopupMenu1->setListIndex(r.method);
        keyIn(r.a, "x", r.b, r.c);
        w->EditField6->setFocus();
        const int beeps = ts().beeps;
        // The code held in Module1.w before OK must be unchanged by a refusal.
        const int code = Module1.w;
        // Guide is enabled first, so the check below shows the refusal turning it off.
        w->GuideButton->setEnabled(true);
        accept();
        EXPECT_EQ(w->RorWStaticText->text(), r.message) << r.name;
        EXPECT_EQ(w->RorWStaticText->textColor(), Refusal) << r.name;
        EXPECT_EQ(ts().beeps - beeps, 1) << r.name;
        EXPECT_EQ(w->focusedField(), r.focusField == 1 ? w->EditField1 : w->EditField5) << r.name;
        // The entering state stays.
        EXPECT_FALSE(w->GuideButton->enabled()) << r.name;
        EXPECT_FALSE(w->HelpButton->enabled()) << r.name;
        EXPECT_TRUE(w->EqButton->visible()) << r.name;
        for (Control* c : row()) EXPECT_TRUE(c->visible()) << r.name << " " << c->name().toStdString();
        EXPECT_FALSE(w->Canvas1->visible()) << r.name;
        EXPECT_FALSE(w->Answer1->visible()) << r.name;
        EXPECT_TRUE(w->PopupMenu1->enabled()) << r.name;
        EXPECT_EQ(Module1.N, 4) << r.name;
        EXPECT_EQ(Module1.w, code) << r.name;
        EXPECT_EQ(Module1.s, 0) << r.name;
        EXPECT_EQ(Module1.Flag, 0) << r.name;
        // Pressed again unchanged, it is refused again alike.
        accept();
        EXPECT_EQ(w->RorWStaticText->text(), r.message) << r.name;
        EXPECT_EQ(ts().beeps - beeps, 2) << r.name;
    }
}

TEST_F(KeyedTest, ARepeatNamesTheFirstEarlierQuestionAndLeavesTheFocus)
{
    showRow(7);
    // The same equation sits at questions 3 and 5; the message names 3, the first one found.
    Module1.Eq[3] = q("x   + 5x + 6 = 0");
    Module1.Eq[5] = q("x   + 5x + 6 = 0");
    keyIn("", "x", "+5", "+6");
    w->EditField6->setFocus();
    accept();
    EXPECT_EQ(w->RorWStaticText->text(), q("The equation is the same as the one in Question No. 3. Please change it."));
    EXPECT_EQ(w->RorWStaticText->textColor(), Refusal);
    EXPECT_EQ(ts().beeps, 1);
    EXPECT_EQ(Module1.Flag, 1);
    EXPECT_EQ(Module1.N, 7);
    EXPECT_EQ(w->focusedField(), w->EditField6);
    EXPECT_TRUE(w->EqButton->visible());
    EXPECT_EQ(Module1.Eq[7], q("x   + 5x + 6 = 0")); // the refused equation stays at N
    EXPECT_EQ(Module1.Ac, 0);                          // nothing was simplified

    // Another letter, or a multiple, is no repeat.
    keyIn("", "y", "+5", "+6");
    accept();
    EXPECT_FALSE(w->EqButton->visible());
    // showRow(8) puts up the next question; 2x² + 10x + 12 is twice an earlier equation and is
    // still accepted.
    showRow(8);
    keyIn("2", "x", "+10", "+12");
    accept();
    EXPECT_FALSE(w->EqButton->visible());
}

TEST_F(KeyedTest, TheRepeatTestComesBeforeTheMethodTest)
{
    showRow(2);
    // Under method 1, x² + 3x + 1 is refused as not factorable in the refusal table, yet here the
    // repeat message wins.
    Module1.Eq[1] = q("x   + 3x + 1 = 0"); // accepted earlier under "Any Method"
    w->PopupMenu1->setListIndex(1);
    keyIn("", "x", "+3", "+1");
    accept();
    EXPECT_EQ(w->RorWStaticText->text(), q("The equation is the same as the one in Question No. 1. Please change it."));
}

TEST_F(KeyedTest, RootsThatNeedDecimalsShowTheHintAndFixTheMethod)
{
    showRow();
    // The roots (−3 ± √5)/2 come to about −0.38 and −2.62, shown to two decimals; the decimal hint
    // appears, the method menu is locked and w becomes 9.
    keyIn("", "x", "+3", "+1");
    accept();
    EXPECT_EQ(Module1.An1[1], q("-0.38"));
    EXPECT_EQ(Module1.An2[1], q("-2.62"));
    EXPECT_EQ(Module1.Ans1s, q("-0.38"));
    EXPECT_TRUE(w->StaticText11->visible());
    EXPECT_FALSE(w->PopupMenu1->enabled());
    EXPECT_EQ(Module1.w, 9);
}

TEST_F(KeyedTest, ARootOfOneHundredthIsNotTooSmall)
{
    showRow();
    // 100x² − 101x + 1 has roots 1 and 0.01; 0.01 is kept to two decimals, so it is not refused as
    // too small.
    keyIn("100", "x", "-101", "+1");
    accept();
    EXPECT_FALSE(w->EqButton->visible());
    EXPECT_EQ(Module1.An1[1], q("1"));
    EXPECT_EQ(Module1.An2[1], q("0.01"));
    EXPECT_TRUE(w->StaticText11->visible());
}

TEST_F(KeyedTest, HelpPageCodesOfKeyedEquations)
{
    struct Row { const char* a; const char* b; const char* c; int method; int w; };
    // Codes depend on the method as well as on the equation: x² + 5x + 6 gives 1 under method 0
    // but 9 under method 2, and x² − 2 gives 85 under method 0 but 9 under method 2.
    const Row rows[] = {
        {"", "-6", "+9", 0, 25},  {"4", "-12", "+9", 0, 26}, {"-", "+6", "-9", 0, 26}, {"", "+0", "-4", 0, 3},
        {"2", "+0", "-8", 0, 7},  {"", "+0", "-2", 0, 85},   {"", "+0", "-2", 2, 9},   {"2", "+3", "+1", 0, 5},
        {"-2", "+5", "-3", 0, 8}, {"-", "-3", "+1", 0, 11},  {"", "+5", "+6", 0, 1},   {"", "+", "-6", 0, 2},
        {"2", "+", "-6", 0, 6},   {"", "+5", "+6", 2, 9},    {"-", "+5", "-6", 2, 11}, {"-", "+0", "+4", 0, 3},
    };
    for (const Row& r : rows) {
        Module1.reset();
        showRow();
        w->PopupMenu1->setListIndex(r.method);
        keyIn(r.a, "x", r.b, r.c);
        accept();
        EXPECT_FALSE(w->EqButton->visible()) << r.a << "x² " << r.b << "x " << r.c;
        EXPECT_EQ(Module1.w, r.w) << r.a << "x² " << r.b << "x " << r.c << " method " << r.method;
    }
}

TEST_F(KeyedTest, ReturnInBAfterItsTextWasDeletedReadsBAsZero)
{
    showRow();
    keyIn("", "x", "+", "-9");
    w->EditField6->setFocus();
    // Deleting the lone "+" empties b; Return then reads b as 0, giving x² − 9 = 0 and code 3, the
    // same code as x² − 4.
    test::press(w->EditField6, Qt::Key_Backspace);
    ASSERT_EQ(w->EditField6->text(), QString());
    test::press(w->EditField6, Qt::Key_Return);
    EXPECT_EQ(Module1.B[1], 0);
    EXPECT_EQ(Module1.Eq[1], q("x   – 9 = 0"));
    EXPECT_EQ(Module1.w, 3);
}

TEST_F(KeyedTest, AKeyedRunFromPractiseNowToARepeatAtTheNextQuestion)
{
    // The full route from the start screen: RadioButton5 chooses the keyed type, a name is typed
    // and Start leaves the focus in a.
    test::click(w->RadioButton5);
    test::type(w->NameField, q("Ann"));
    test::click(w->StartButton);
    ASSERT_EQ(Module1.N, 1);
    ASSERT_EQ(w->focusedField(), w->EditField5);
    const auto keyInTwoXSquaredMinus7XPlus3 = [&] {
        QTest::keyClicks(w->EditField5->widget(), q("2"));
        test::press(w->EditField5, Qt::Key_Tab);
        test::press(w->EditField2, Qt::Key_Tab);
        QTest::keyClicks(w->EditField6->widget(), q("-7"));
        test::press(w->EditField6, Qt::Key_Tab);
        QTest::keyClicks(w->EditField1->widget(), q("3"));
        test::press(w->EditField1, Qt::Key_Return);
    };
    // 2x² − 7x + 3 has roots 3 and 0.5, stored as "3" and "0.50".
    keyInTwoXSquaredMinus7XPlus3();
    EXPECT_EQ(Module1.Eq[1], q("2x   – 7x + 3 = 0"));
    EXPECT_EQ(Module1.An1[1], q("3"));
    EXPECT_EQ(Module1.An2[1], q("0.50"));
    EXPECT_EQ(Module1.w, 5);
    EXPECT_EQ(w->focusedField(), w->Answer1);

    // Continue moves to question 2 with the entry row showing again; the same equation is refused
    // as a repeat of question 1, N stays at 2 and there is one beep.
    w->ContinueButton->Push();
    ASSERT_EQ(Module1.N, 2);
    ASSERT_TRUE(w->EqButton->visible());
    keyInTwoXSquaredMinus7XPlus3();
    EXPECT_EQ(w->RorWStaticText->text(), q("The equation is the same as the one in Question No. 1. Please change it."));
    EXPECT_EQ(Module1.N, 2);
    EXPECT_EQ(ts().beeps, 1);
}

// ---------------------------------------------------------------- faults mended

TEST_F(KeyedTest, NoRootsAreComputedOrKeptWithoutRealRoots)
{
    showRow();
    // The too-small refusal leaves roots stored at N; the no-real-roots equation that follows must
    // clear every one of them.
    keyIn("1000", "x", "+1001", "+1"); // refused as too small, after its roots were stored
    accept();
    ASSERT_EQ(w->RorWStaticText->text(), TooSmall);
    ASSERT_FALSE(Module1.An1[1].isEmpty());
    keyIn("", "x", "+", "+1");
    accept();
    EXPECT_EQ(w->RorWStaticText->text(), NoRealRoots);
    EXPECT_EQ(Module1.Ans1[1], 0);
    EXPECT_EQ(Module1.Ans2[1], 0);
    EXPECT_EQ(Module1.An1[1], QString());
    EXPECT_EQ(Module1.An2[1], QString());
    EXPECT_EQ(Module1.Ans1s, QString());
    EXPECT_EQ(Module1.Ans2s, QString());
}

TEST_F(KeyedTest, AnEmptyLetterAtSubmissionCountsAsXAndIsWrittenBack)
{
    showRow();
    keyIn("", "", "+5", "+6");
    ASSERT_EQ(w->EditField2->text(), QString());
    w->EditField2->setFocus();
    // Return comes while the letter field is still focused and empty, so no lost-focus handling
    // has put "x" back beforehand.
    test::press(w->EditField2, Qt::Key_Return); // before the field is left
    EXPECT_EQ(w->EditField2->text(), q("x"));
    EXPECT_EQ(w->StaticText22->text(), q("x"));
    EXPECT_EQ(Module1.V[1], q("x"));
    EXPECT_EQ(Module1.Eq[1], q("x   + 5x + 6 = 0"));
    EXPECT_EQ(w->StaticText16->text(), q("Your answer:  x ="));
    EXPECT_FALSE(w->EqButton->visible());
}

TEST_F(KeyedTest, CoefficientsAreReadStrictlyOrRefusedWithTheFieldsMessage)
{
    struct Row { int fieldNo; const char* text; const char* message; };
    const char* aMessage = "The squared term's coefficient must be a whole number, not 0, up to 4 digits. Please change it.";
    const char* bMessage = "The middle term's coefficient must be a whole number, up to 5 digits. Please change it.";
    const char* cMessage = "The constant term must be a whole number, up to 5 digits. Please change it.";
    const Row rows[] = {
        {5, "2.5", aMessage}, {5, "0", aMessage},   {5, "+00", aMessage}, {5, "12345", aMessage}, {5, "3 ", aMessage},
        {5, "+-2", aMessage}, {6, "+1x", bMessage}, {6, "--5", bMessage}, {6, "+123456", bMessage}, {6, "5-", bMessage},
        {1, "+6.", cMessage}, {1, "6+", cMessage},  {1, "+1234567", cMessage}, {1, " +6", cMessage},
    };
    for (const Row& r : rows) {
        Module1.reset();
        showRow();
        keyIn("", "x", "+5", "+6");
        // fieldNo 5, 6 and 1 name EditField5, EditField6 and EditField1.
        EditField* f = r.fieldNo == 5 ? w->EditField5 : r.fieldNo == 6 ? w->EditField6 : w->EditField1;
        // Put in raw, so the bad text reaches OK exactly as written.
        setRaw(f, q(r.text));
        // Focus is moved to the letter field, so the check below shows the refusal sending it back
        // to the field at fault.
        w->EditField2->setFocus();
        const int beeps = ts().beeps;
        accept();
        EXPECT_EQ(w->RorWStaticText->text(), q(r.message)) << r.text;
        EXPECT_EQ(w->RorWStaticText->drawnLines().size(), 1) << r.text; // the feedback line holds one line
        EXPECT_EQ(w->RorWStaticText->textColor(), Refusal) << r.text;
        EXPECT_EQ(ts().beeps - beeps, 1) << r.text;
        EXPECT_EQ(w->focusedField(), f) << r.text;
        // Nothing of it was read.
        EXPECT_EQ(Module1.A[1], 0) << r.text;
        EXPECT_EQ(Module1.Eq[1], QString()) << r.text;
        EXPECT_TRUE(w->EqButton->visible()) << r.text;
    }
    // Within the bounds a text without leading zeros trimmed is read as its number.
    Module1.reset();
    showRow();
    keyIn("", "x", "+5", "+6");
    // "-0002" is within bounds once its zeros are dropped and is read as −2.
    setRaw(w->EditField5, q("-0002"));
    accept();
    EXPECT_EQ(Module1.A[1], -2);
}

// ---------------------------------------------------------------- random typing

TEST_F(KeyedTest, RandomTypingAlwaysLeavesAFinalText)
{
    showRow();
    // A fixed seed makes every run type the same keys, so a failure can be repeated.
    std::mt19937 gen(20240607);
    const std::vector<int> keys = {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_X,
                                   Qt::Key_Q, Qt::Key_Period, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete,
                                   Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Enter};
    const QString letter = q("x");
    for (Coefficient c : {Coefficient::A, Coefficient::B, Coefficient::C}) {
        EditField* f = field(c);
        f->setFocus();
        // Forms a field may hold after any key: a has an optional sign and up to four digits
        // without a leading zero; b has a sign, then either up to five digits led by a non-zero or
        // one to five zeros; c is like b without the zeros, and b and c may also be empty.
        const QRegularExpression normal(c == Coefficient::A ? q("^([+-]?([1-9][0-9]{0,3})?)$")
                                        : c == Coefficient::B ? q("^([+-]([1-9][0-9]{0,4}|0{1,5})?)?$")
                                                              : q("^([+-]([1-9][0-9]{0,4})?)?$"));
        for (int run = 0; run < 40; ++run) {
            // Each run starts from the text showRow leaves: empty for a and "+" for b and c.
            f->setText(c == Coefficient::A ? QString() : q("+"));
            for (int i = 0; i < 30; ++i) {
                if (gen() % 6 == 0) { // the pupil clicks or drags somewhere in the text
                    const int len = int(f->text().size());
                    const int start = int(gen() % (len + 1));
                    // With a text of length 3, start falls in 0 to 3 and the length in 0 to 3 −
                    // start, so the selection always lies inside the text.
                    select(f, start, int(gen() % (len - start + 1)));
                }
                const int key = keys[gen() % keys.size()];
                QTest::keyClick(f->widget(), Qt::Key(key));
                const QString t = f->text();
                ASSERT_TRUE(keyed::isFinal(c, t, letter)) << "abc"[int(c)] << " \"" << t.toStdString() << "\"";
                ASSERT_TRUE(normal.match(t).hasMatch()) << "abc"[int(c)] << " \"" << t.toStdString() << "\"";
            }
        }
    }
    EXPECT_EQ(ts().beeps, 0);
}

TEST_F(KeyedTest, RandomTypingInTheLetterFieldKeepsOneAllowedLetter)
{
    showRow();
    std::mt19937 gen(77);
    // The typed set mixes allowed letters with refused ones (a, b, c and capitals), digits, space,
    // signs, backspace and delete.
    const QString typed = q("abcdxyzXB1 .-+\x08\x7f");
    EditField* f = w->EditField2;
    f->setFocus();
    // Writing "x" over "x" is no change, so the question's letter is only set by the first change.
    EXPECT_EQ(Module1.V[1], QString());
    // Clearing the field is the first change, so from here on V[1] and the label follow every
    // change.
    f->setText(QString());
    for (int i = 0; i < 300; ++i) {
        if (gen() % 4 == 0) select(f, 0, 1);
        const QChar ch = typed[int(gen() % typed.size())];
        if (ch == QChar(8)) test::press(f, Qt::Key_Backspace);
        else if (ch == QChar(127)) test::press(f, Qt::Key_Delete);
        else QTest::keyClicks(f->widget(), QString(ch));
        const QString t = f->text();
        // After each key the field holds nothing or one letter from d to z, and the label and V[1]
        // match it.
        ASSERT_TRUE(t.isEmpty() || (t.size() == 1 && q("defghijklmnopqrstuvwxyz").contains(t))) << t.toStdString();
        ASSERT_EQ(w->StaticText22->text(), t);
        ASSERT_EQ(Module1.V[1], t);
    }
}

} // namespace
