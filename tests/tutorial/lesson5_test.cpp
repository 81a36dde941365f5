// Lesson 5: a sum from scripted draws taken through the grid, factor and root
// steps as a pupil would, New Sum, the limit of 50 sums, and the lesson chain.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "tests/support/testservices.h"
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision5.h"
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

// kRed marks wrong entries and kPink corrected ones. kOrange and kLiveGrey are label colours that
// do or do not answer the pointer. The derived colours mark computed grid cells, and kFinished is
// the background of a completed field.
const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kPink(255, 112, 214), kOrange(255, 105, 23), kLiveGrey(135, 135, 135);
const QColor kDerivedRed(225, 0, 0), kDerivedBlue(23, 33, 204), kFinished(186, 255, 125);

// (x + 3)(x - 5) = x^2 - 2x - 15, then (x + 3)(2x - 7) = 2x^2 - x - 21.
const std::initializer_list<double> kEqualX = {0.1, 2 / 9.0, 4 / 9.0, 0.2, 0.8};
// Differs from kEqualX only in its first and third draws, which give the second sum of the comment
// above.
const std::initializer_list<double> kTwoX = {0.9, 2 / 9.0, 6 / 9.0, 0.2, 0.8};

class Lesson5 : public ::testing::Test {
protected:
    void open(std::initializer_list<double> draws)
    {
        test::ts().script(draws);
        w = static_cast<Revision5*>(showWindowNamed("Revision5"));
    }
    // Fields are filled in the order x term 1, constant 1, x term 2, constant 2 (EditField1, 3, 2,
    // 4). Each field is cleared and then typed into, so the text goes through key handling.
    // PushButton2 then checks the grid.
    void grid(const char* x1, const char* c1, const char* x2, const char* c2)
    {
        for (auto [f, t] : {std::pair{w->EditField1, x1}, {w->EditField3, c1}, {w->EditField2, x2}, {w->EditField4, c2}}) {
            f->setText(QString());
            test::type(f, QString::fromLatin1(t));
        }
        w->PushButton2->Push();
    }
    void factors(const char* a, const char* b)
    {
        for (auto [f, t] : {std::pair{w->EditField5, a}, {w->EditField6, b}}) {
            f->setText(QString());
            test::type(f, QString::fromLatin1(t));
        }
        w->PushButton3->Push();
    }
    void roots(const char* a, const char* b)
    {
        for (auto [f, t] : {std::pair{w->EditField8, a}, {w->EditField9, b}}) {
            f->setText(QString());
            test::type(f, QString::fromLatin1(t));
        }
        w->PushButton4->Push();
    }
    // Grid right, factor row open, factors typed in order, either-or line, root row.
    void toRoots(const char* a = "x+3", const char* b = "2x-7")
    {
        grid("x", "3", "2x", "-7");
        w->PushButton2->Push();
        factors(a, b);
        w->PushButton3->Push();
        w->PushButton3->Push();
    }
    // Focus is judged by the window's focus widget, not by any window activation.
    bool focused(EditField* f) const { return w->focusWidget() == f->widget(); }
    QString feedback() const { return w->StaticText13->text(); }
    QColor feedbackColour() const { return w->StaticText13->textColor(); }
    Revision5* w = nullptr;
};

} // namespace

TEST_F(Lesson5, OpensOnSumOneWithOnlyTheGridStep)
{
    open(kTwoX);
    ASSERT_NE(w, nullptr);
    // N1 counts sums from 1, and Q1 is read from index 1.
    EXPECT_EQ(w->N1, 1);
    EXPECT_EQ(textOf(w, 4), "1.");
    EXPECT_EQ(textOf(w, 5), "2x");
    EXPECT_EQ(textOf(w, 6), " - x - 21 = 0");
    EXPECT_EQ(w->Q1[1], "2x^2 - x - 21");
    EXPECT_EQ(feedback(), "Please type in your answers.");
    EXPECT_EQ(feedbackColour(), QColor(206, 22, 2));
    EXPECT_TRUE(w->PushButton2->visible());
    for (Control* c : std::initializer_list<Control*>{w->PushButton1, w->PushButton3, w->PushButton4, w->EditField5,
                                                      w->StaticText8, w->StaticText15, w->StaticText21, w->StaticText26})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    // All the correction counters start at zero.
    EXPECT_EQ(w->grid.co + w->grid.cx1 + w->co1 + w->co2 + w->co3 + w->co4, 0);
}

TEST_F(Lesson5, OnlyTheGridFieldsHaveABorder)
{
    open(kTwoX);
    for (EditField* f : {w->EditField1, w->EditField2, w->EditField3, w->EditField4})
        EXPECT_TRUE(f->hasBorder()) << f->name().toStdString();
    for (EditField* f : {w->EditField5, w->EditField6, w->EditField8, w->EditField9})
        EXPECT_FALSE(f->hasBorder()) << f->name().toStdString();
}

TEST_F(Lesson5, ARightGridOpensTheFactorRowAndTheNextPressItsFields)
{
    open(kTwoX);
    // The columns may be swapped. The constant 3 is rewritten as "+3".
    grid("2x", "-7", "x", "3");
    EXPECT_EQ(w->EditField4->text(), "+3");
    EXPECT_EQ(w->grid.cx1, 1);
    EXPECT_EQ(feedback(), "Yes! All your answers are correct. Click Continue.");
    EXPECT_EQ(textOf(w, 25), "2x");
    EXPECT_TRUE(w->StaticText26->visible());
    EXPECT_EQ(textOf(w, 28), "-21");
    EXPECT_EQ(textOf(w, 31), "-x");
    for (int n : {8, 9, 10, 11, 17, 18, 19}) EXPECT_TRUE(shown(w, n)) << n;
    EXPECT_TRUE(w->EditField1->readOnly());
    EXPECT_FALSE(w->PushButton2->isDefault());
    // The first grid field hands the focus on: nowhere while the factor fields are hidden.
    w->EditField1->setFocus(); // offscreen windows are never active: the handler runs by hand
    w->EditField1_GotFocus();
    // While the factor fields are hidden, the handler does not let EditField1 keep the focus.
    EXPECT_FALSE(focused(w->EditField1));
    w->PushButton2->Push();
    EXPECT_TRUE(w->EditField5->visible());
    EXPECT_TRUE(focused(w->EditField5));
    EXPECT_FALSE(w->PushButton2->visible());
    EXPECT_TRUE(w->PushButton3->visible());
    EXPECT_EQ(feedback(), "Please type in the two factors.");
    EXPECT_EQ(w->grid.co, 0);
    w->EditField1->setFocus(); // offscreen windows are never active: the handler runs by hand
    w->EditField1_GotFocus();
    EXPECT_TRUE(focused(w->EditField5));
}

TEST_F(Lesson5, AWrongGridIsRedForFivePressesAndCorrectedOnTheSixth)
{
    open(kTwoX);
    // For (x + 3)(2x - 7), typing 7 and -3 as the constants is wrong. Five presses only mark the
    // constant red and keep cx1 at 0.
    for (int press = 1; press <= 5; ++press) {
        grid("x", "7", "2x", "-3");
        EXPECT_EQ(w->EditField3->textColor(), kRed) << press;
        EXPECT_EQ(w->EditField1->textColor(), kBlack);
        EXPECT_EQ(w->grid.cx1, 0);
    }
    EXPECT_EQ(feedback(), "The wrong answers are in red. Try again.");
    // The constants' product is right, so "Last Term" stays grey.
    EXPECT_EQ(w->StaticText41->textColor(), kLiveGrey);
    EXPECT_EQ(w->StaticText35->textColor(), kOrange);
    EXPECT_EQ(w->StaticText39->textColor(), kLiveGrey);
    EXPECT_EQ(w->StaticText28->textColor(), kDerivedBlue); // -21 is right
    EXPECT_EQ(w->StaticText29->textColor(), kDerivedRed);
    EXPECT_EQ(w->StaticText20->text(), "Place mouse pointer over orange text for more information.");
    // Orange labels answer the pointer; grey ones leave the default hint.
    point(w, 35);
    EXPECT_EQ(w->StaticText20->text(), "Multiply vertically down each column and diagonally along the lines.");
    pointAway(w);
    point(w, 41); // grey: nothing
    EXPECT_EQ(w->StaticText20->text(), "Place mouse pointer over orange text for more information.");
    point(w, 43);
    EXPECT_EQ(w->StaticText20->text(), "The sum of the two terms above the line must be equal to\r"
                                       "the Middle Term on the left of the equation, that is -x.");
    pointAway(w);
    // The sixth press writes the right constants, +3 and -7, shows the corrected one in pink and
    // completes the grid.
    grid("x", "7", "2x", "-3");
    EXPECT_EQ(w->EditField3->text(), "+3");
    EXPECT_EQ(w->EditField3->textColor(), kPink);
    EXPECT_EQ(w->EditField4->text(), "-7");
    EXPECT_EQ(w->grid.cx1, 1);
    EXPECT_EQ(feedback(), "Wrong. The corrections are in pink. Click Continue.");
    EXPECT_EQ(feedbackColour(), QColor(130, 52, 200));
}

TEST_F(Lesson5, EqualXTermsTakeTheConstantsInEitherOrder)
{
    open(kEqualX);
    grid("x", "5", "x", "3");
    EXPECT_EQ(w->EditField4->textColor(), kBlack); // +3 anchors
    EXPECT_EQ(w->EditField3->textColor(), kRed);   // +5 is not -5
    EXPECT_EQ(w->EditField1->textColor(), kBlack);
    EXPECT_EQ(w->StaticText39->textColor(), kLiveGrey);
    // An upper-case X is accepted, and -5 now completes the pair.
    grid("X", "-5", "x", "3");
    EXPECT_EQ(w->grid.cx1, 1);
    EXPECT_EQ(feedback(), "Yes! All your answers are correct. Click Continue.");
}

TEST_F(Lesson5, WritesLongerThanAFieldsLimitAreKeptWhole)
{
    // Draws just below 1 lead to the sum named in the comment. Its four-character constant must
    // survive the write into the field and into cell 28.
    open({0.1, 1.0 - 1e-9, 1.0 - 1e-9, 0.2, 0.2}); // x^2 + 21x + 110
    grid("x", "110", "x", "1");
    EXPECT_EQ(w->EditField3->text(), "+110");
    EXPECT_EQ(textOf(w, 28), "+110");
}

TEST_F(Lesson5, FactorsInEitherOrderSetTheRootsInThatOrder)
{
    struct Row {
        const char *a, *b;
        double ansr1, ansr2;
    };
    // The first factor typed sets Ansr1. "x+3" gives -3, and "2x-7" gives 7/2 = 3.5. Reversing the
    // factors swaps the roots.
    for (const Row& r : {Row{"x+3", "2x-7", -3, 3.5}, Row{"2x -7", "X+3", 3.5, -3}}) {
        open(kTwoX);
        grid("x", "3", "2x", "-7");
        w->PushButton2->Push();
        factors(r.a, r.b);
        EXPECT_EQ(feedback(), "Good! You've got them right! Click Continue.");
        EXPECT_EQ(w->EditField5->backColor(), kFinished);
        EXPECT_TRUE(w->EditField6->readOnly());
        EXPECT_EQ(w->Ansr1, r.ansr1);
        EXPECT_EQ(w->Ansr2, r.ansr2);
        // The first press copies the factor text into cell 14 and shows the either-or line. The
        // second moves the focus to the first root field.
        w->PushButton3->Push();
        EXPECT_EQ(textOf(w, 14), w->EditField5->text());
        EXPECT_TRUE(shown(w, 15));
        EXPECT_TRUE(shown(w, 24));
        EXPECT_EQ(feedback(), "Click the Continue button to proceed.");
        w->PushButton3->Push();
        EXPECT_TRUE(focused(w->EditField8));
        EXPECT_TRUE(w->PushButton4->visible());
        EXPECT_FALSE(w->PushButton3->visible());
        // Each row closes the lesson so the next row opens a new sum.
        w->ctl<PushButton>("CButton")->Push();
        test::settle();
    }
}

TEST_F(Lesson5, WrongFactorsAreRedThreeTimesThenCorrected)
{
    open(kTwoX);
    grid("x", "3", "2x", "-7");
    w->PushButton2->Push();
    // An empty factor is shown as a red "?" and takes the focus.
    factors("x+3", "");
    EXPECT_EQ(w->EditField6->text(), "?");
    EXPECT_EQ(w->EditField6->textColor(), kRed);
    EXPECT_TRUE(focused(w->EditField6));
    EXPECT_EQ(feedback(), "Sorry, try again. The wrong answer is in red.");
    // "1x+3" is spaced out as "1x + 3". "3+x" is wrong, so both fields count as wrong.
    factors("1x+3", "3+x");
    EXPECT_EQ(w->EditField5->text(), "1x + 3");
    EXPECT_EQ(feedback(), "Sorry, try again. The wrong answers are in red.");
    factors("x-3", "2x-7");
    EXPECT_EQ(w->EditField5->textColor(), kRed);
    EXPECT_EQ(w->EditField6->textColor(), kBlack);
    // The fourth press puts the right factor back, in pink, and counts one correction in co2.
    factors("x-3", "2x-7");
    EXPECT_EQ(w->EditField5->text(), "x + 3");
    EXPECT_EQ(w->EditField5->textColor(), kPink);
    EXPECT_EQ(feedback(), "Wrong. The corrections are in pink. Click Continue.");
    EXPECT_EQ(w->co2, 1);
    EXPECT_EQ(w->Ansr1, -3);
}

TEST_F(Lesson5, RootsAreComparedAsNumbersInTheFactorsOrder)
{
    open(kTwoX);
    toRoots();
    // Empty or half-filled roots only ask for both answers. They leave co3 at 0.
    roots("", "");
    EXPECT_EQ(feedback(), "Please key in your answers.");
    roots("-3", "");
    EXPECT_EQ(feedback(), "There are two answers. Please key in both of them.");
    EXPECT_EQ(feedbackColour(), QColor(150, 120, 150));
    EXPECT_EQ(w->co3, 0);
    // Roots are compared in the order the factors set, so swapped values are both wrong.
    roots("3.5", "-3");
    EXPECT_EQ(feedback(), "The wrong answers are in red. Try again.");
    EXPECT_TRUE(focused(w->EditField8));
    // "3.5-" does not count as 3.5, but "-3.0" and "3.50" do, because the values are compared as
    // numbers.
    roots("-3", "3.5-");
    EXPECT_EQ(feedback(), "The wrong answer is in red. Try again.");
    EXPECT_EQ(w->EditField9->textColor(), kRed);
    EXPECT_EQ(w->EditField8->textColor(), kBlack);
    roots("-3.0", "3.50");
    EXPECT_EQ(feedback(), "Good. Both your answers are correct.");
    EXPECT_EQ(w->PushButton4->caption(), "New Sum");
    EXPECT_TRUE(w->EditField8->readOnly());
    EXPECT_TRUE(shown(w, 12));
}

TEST_F(Lesson5, TheThirdCountedWrongRootPressCorrects)
{
    open(kTwoX);
    toRoots("2x-7", "x+3");
    roots("2..5", "-3");
    roots("1", "-3");
    // On the third press the wrong root becomes 3.5 in pink. The right -3 stays black, and both
    // fields take the finished background.
    roots("3", "-3");
    EXPECT_EQ(w->EditField8->text(), "3.5");
    EXPECT_EQ(w->EditField8->textColor(), kPink);
    EXPECT_EQ(w->EditField9->text(), "-3");
    EXPECT_EQ(w->EditField9->textColor(), kBlack);
    EXPECT_EQ(feedback(), "Wrong. The corrections are in pink.");
    EXPECT_EQ(w->EditField9->backColor(), kFinished);
}

TEST_F(Lesson5, NewSumClearsTheSumAndLeavesNoDefaultButton)
{
    open(kTwoX);
    toRoots();
    // Marker 24 explains the either-or step only while pointed at, then shows "?" again.
    point(w, 24);
    EXPECT_EQ(textOf(w, 32), "Since (x + 3)(2x - 7) = 0, either factor must be equal to zero.");
    pointAway(w);
    EXPECT_EQ(textOf(w, 24), "?");
    roots("-3", "3.5");
    // The draws for the second sum must be scripted before New Sum is pressed.
    test::ts().script(kEqualX);
    w->PushButton4->Push();
    EXPECT_EQ(w->N1, 2);
    EXPECT_EQ(textOf(w, 4), "2.");
    EXPECT_EQ(feedback(), "Please type in your answers.");
    EXPECT_EQ(feedbackColour(), QColor(10, 160, 44));
    for (EditField* f : {w->EditField1, w->EditField3, w->EditField5, w->EditField8, w->EditField9}) {
        EXPECT_EQ(f->text(), "");
        EXPECT_FALSE(f->readOnly());
    }
    for (int n : {8, 12, 14, 15, 21, 24, 32}) EXPECT_FALSE(shown(w, n)) << n;
    EXPECT_TRUE(focused(w->EditField1));
    for (PushButton* b : {w->PushButton2, w->PushButton3, w->PushButton4}) EXPECT_FALSE(b->isDefault());
    EXPECT_EQ(w->PushButton4->caption(), "OK");
    EXPECT_FALSE(w->PushButton4->visible());
    EXPECT_EQ(w->grid.cx1 + w->co1 + w->co2 + w->co3 + w->co4, 0);
    EXPECT_EQ(w->EditField5->backColor(), QColor(255, 255, 255));
}

TEST_F(Lesson5, FiftySumsAnOpeningThenEnoughPractice)
{
    open(kTwoX);
    // New Sum via PushButton1 is pressed 49 times to reach sum 50. All fifty entries of Q1 after
    // index 0 must be distinct.
    for (int n = 2; n <= 50; ++n) w->PushButton1->Push();
    EXPECT_EQ(w->N1, 50);
    EXPECT_EQ(textOf(w, 4), "50.");
    const QStringList all(w->Q1.begin() + 1, w->Q1.end());
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 50);
    // A 51st sum is refused: N1 stays 50 and the feedback says to move on.
    w->PushButton1->Push();
    EXPECT_EQ(w->N1, 50);
    EXPECT_EQ(textOf(w, 4), "50.");
    EXPECT_EQ(feedback(), "Enough practice. Move on...");
}

TEST_F(Lesson5, TheChainClosesTheLessonFirst)
{
    struct Row {
        const char* button;
        int method;
        const char* opens; // pending or open
    };
    // The main window's popup index decides where Next leads: 0 and 2 lead to Revision6, 1 leads
    // to HelpWindow1. Back leads to Revision4, and CButton leads nowhere.
    for (const Row& r : {Row{"BackButton", 0, "Revision4"}, Row{"NextButton", 0, "Revision6"},
                         Row{"NextButton", 2, "Revision6"}, Row{"NextButton", 1, "HelpWindow1"},
                         Row{"CButton", 0, nullptr}}) {
        SCOPED_TRACE(r.button);
        clearPendingRequests();
        Window1* main = Window1::instance();
        main->PopupMenu1->setEnabled(true);
        main->PopupMenu1->setListIndex(r.method);
        open(kTwoX);
        w->ctl<PushButton>(r.button)->Push();
        test::settle();
        // Whatever button is pressed, the lesson must be closed.
        EXPECT_EQ(WindowRegister::find("Revision5"), nullptr);
        const bool opened = r.opens && WindowRegister::find(r.opens);
        // The target counts if it is open, or if it is the only pending request.
        EXPECT_TRUE(!r.opens || opened || pendingRequests() == QStringList{r.opens});
        // Every window but the main one is closed, so the next row starts clean.
        for (Window* o : WindowRegister::all())
            if (o != main) o->Close();
        test::settle();
    }
    open(kTwoX);
    // Escape pressed inside an edit field also closes the lesson.
    test::press(w->EditField1, Qt::Key_Escape);
    test::settle();
    EXPECT_EQ(WindowRegister::find("Revision5"), nullptr);
}
