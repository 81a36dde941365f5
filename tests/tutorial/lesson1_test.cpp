// Lesson 1: its page at rest, its three reveal chains and five hint markers.
#include "tests/tutorial/lessontest.h"
#include "tutorial/revision.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::lessontest;

namespace {

const QString kFirstInstruction = QStringLiteral("Place mouse pointer over the '?' for more information.");
const QString kLaterInstruction = QStringLiteral("Place mouse pointer over each '?' for more information.");

// Turns Latin-1 literals into a set, so a comparison ignores control order and a repeated name
// counts once.
std::set<QString> names(std::initializer_list<const char*> l)
{
    std::set<QString> s;
    for (const char* n : l) s.insert(QString::fromLatin1(n));
    return s;
}

// The exact set of controls visible when the lesson opens. Tests compare whole sets, so any extra
// or missing visible control fails them.
const std::set<QString> kAtRest = names({"Rectangle1", "Rectangle2", "Rectangle3", "StaticText17", "StaticText2",
                                         "StaticText32", "StaticText114", "PushButton4", "StaticText28", "CButton",
                                         "NextButton"});

class Lesson1 : public ::testing::Test {
protected:
    // Each test reaches the window through Revision::instance(). The Escape test then uses
    // Revision::existing() to tell whether that window is still open.
    void SetUp() override { w = Revision::instance(); }
    Revision* w = nullptr;
};

} // namespace

TEST_F(Lesson1, OpensWithOnlyTheFirstSectionAndItsFrame)
{
    EXPECT_EQ(visibleNames(w), kAtRest);
    EXPECT_EQ(w->StaticText28->text(), kFirstInstruction);
    EXPECT_EQ(w->title(), "Vantorix");
    EXPECT_EQ(w->content()->size(), QSize(680, 510));
    EXPECT_EQ(w->backColor(), QColor(185, 255, 124));
    EXPECT_EQ(w->frame(), Frame::MovableModal);
    // The first lesson has no Back button. It also has no default button, which is why Return does
    // nothing in the last test.
    EXPECT_EQ(w->control("BackButton"), nullptr);
    EXPECT_EQ(w->defaultButton(), nullptr);
    // CButton is the cancel button, so Escape goes through it and closes the window.
    EXPECT_EQ(w->cancelButton()->name(), "CButton");
}

TEST_F(Lesson1, FourteenPressesUncoverThePageOneStepEach)
{
    // One Continue press: the button pressed, the controls it uncovers, and the single Continue
    // left showing afterwards (null once the page is complete).
    struct Press {
        const char* button;
        std::set<QString> adds;
        const char* nextButton; // the Continue left visible after the press
    };
    const Press presses[] = {
        {"PushButton4", names({"StaticText3", "StaticText31"}), "PushButton1"},
        {"PushButton1", names({"StaticText1", "StaticText27"}), "PushButton1"},
        {"PushButton1", names({"StaticText18"}), "PushButton1"},
        {"PushButton1", names({"StaticText4"}), "PushButton1"},
        {"PushButton1", names({"StaticText29", "StaticText19"}), "PushButton1"},
        {"PushButton1", names({"StaticText20"}), "PushButton1"},
        {"PushButton1", names({"StaticText5", "StaticText6"}), "PushButton2"},
        {"PushButton2", names({"StaticText30", "StaticText21"}), "PushButton2"},
        {"PushButton2", names({"StaticText22"}), "PushButton2"},
        {"PushButton2", names({"StaticText23"}), "PushButton2"},
        {"PushButton2", names({"StaticText7", "StaticText8"}), "PushButton2"},
        {"PushButton2", names({"StaticText24", "StaticText12"}), "PushButton2"},
        {"PushButton2", names({"StaticText25"}), "PushButton2"},
        {"PushButton2", names({"StaticText26"}), nullptr},
    };
    // The first press hides the starting Continue, PushButton4, for good, so it leaves the
    // expected set before the loop.
    std::set<QString> expected = kAtRest;
    expected.erase("PushButton4");
    int i = 0;
    for (const Press& p : presses) {
        SCOPED_TRACE(++i);
        test::click(w->ctl<PushButton>(p.button));
        // Both Continue buttons are dropped and only the one named by the row is added back. This
        // makes each step demand exactly one visible Continue, or none after press 14. For
        // example, press 7 is made on PushButton1, adds StaticText5 and StaticText6, and leaves
        // PushButton2 as the Continue.
        expected.erase("PushButton1");
        expected.erase("PushButton2");
        expected.insert(p.adds.begin(), p.adds.end());
        if (p.nextButton) expected.insert(p.nextButton);
        EXPECT_EQ(visibleNames(w), expected);
        EXPECT_EQ(w->StaticText28->text(), i == 1 ? kFirstInstruction : kLaterInstruction);
    }
    // Everything but the hint texts and their labels is showing.
    std::set<QString> hidden;
    // After the last press, every control still hidden is gathered so the hidden set can be
    // compared whole.
    for (const auto& c : w->controls())
        if (!c->visible()) hidden.insert(c->name());
    EXPECT_EQ(hidden, names({"StaticText9", "StaticText10", "StaticText11", "StaticText13", "StaticText14",
                             "StaticText15", "StaticText16", "PushButton1", "PushButton2", "PushButton4"}));
}

TEST_F(Lesson1, AContinueWhoseEntryLineIsHiddenDoesNothing)
{
    // Push runs the handlers directly on Continue buttons that are not visible yet. The page must
    // stay exactly at rest.
    w->PushButton1->Push();
    w->PushButton2->Push();
    EXPECT_EQ(visibleNames(w), kAtRest);
}

TEST_F(Lesson1, EachMarkerShowsItsHintsOnlyWhileThePointerRestsOnIt)
{
    // Fourteen rounds, each pressing only the first visible Continue because of the break. This
    // repeats the fourteen-press sequence above to uncover the whole page.
    for (int i = 0; i < 14; ++i) {
        for (PushButton* b : {w->PushButton4, w->PushButton1, w->PushButton2})
            if (b->visible()) { b->Push(); break; }
    }
    // Each pair is a marker's StaticText number and the numbers of the hint texts that belong to
    // it. Marker 12 has three hints.
    const std::pair<int, std::vector<int>> markers[] = {
        {114, {14}}, {27, {15}}, {29, {16}}, {30, {13}}, {12, {9, 10, 11}},
    };
    for (const auto& [marker, hints] : markers) expectHintMarker(w, marker, hints);
    // "\r" separates lines inside a text, so the expected hint is two lines.
    EXPECT_EQ(textOf(w, 14), "If a = 0, then 0 x b = 0 or if b = 0, then a x 0 = 0.\r[Zero multiplied by any number will result in zero.]");
    // Three blanks after "= x" leave room for the raised 2s.
    EXPECT_EQ(textOf(w, 9), "Factorise the left hand side by inspection.\rCheck:      (x + 1)(x + 7) = x   + 7x + x + 7\r"
                            + QString(39, ' ') + "= x   + 8x  + 7");
}

TEST_F(Lesson1, AMarkerNotYetShownAnswersNothing)
{
    // Marker 30 is still hidden at rest. Pointing at its place leaves its "?" and keeps hint 13
    // hidden, while StaticText114, which is part of kAtRest, answers at once.
    point(w, 30); // where the hidden marker will stand
    EXPECT_EQ(textOf(w, 30), "?");
    EXPECT_FALSE(shown(w, 13));
    point(w, 114);
    EXPECT_TRUE(shown(w, 14));
}

TEST_F(Lesson1, EscapeClosesAndReturnDoesNot)
{
    // With no default button Return leaves the window open. Escape triggers the cancel button, and
    // then no Revision window exists.
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(Revision::existing(), w);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(Revision::existing(), nullptr);
}
