// The information window: closing it every way, and what it does to the practice window's buttons.
#include "app/window1.h"
#include "engine/module1.h"
#include "info/infobox.h"
#include "platform/graphics.h"
#include "tests/support/ui.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;

namespace {

class Info : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Module1 is reset before the practice window is fetched, so state left by an earlier test
        // does not carry into it.
        Module1.reset();
        practice = Window1::instance();
    }
    // open() returns the box and also checks that opening disabled the practice window's Help and
    // Info buttons, so every test that opens a box rechecks that rule.
    InfoBox* open()
    {
        InfoBox* box = InfoBox::instance();
        EXPECT_FALSE(practice->HelpButton->enabled());
        EXPECT_FALSE(practice->InfoButton->enabled());
        return box;
    }
    Window1* practice = nullptr;
};

// Each entry pairs a name for the trace with one way of dismissing the box; a click at (640, 10)
// on the background and a click on the score label both count as closing.
const std::pair<const char*, std::function<void(InfoBox*)>> kClosers[] = {
    {"OK", [](InfoBox* b) { test::click(b->AboutOKButton); }},
    {"Return", [](InfoBox* b) { QTest::keyClick(b, Qt::Key_Return); }},
    {"Enter", [](InfoBox* b) { QTest::keyClick(b, Qt::Key_Enter); }},
    {"Escape", [](InfoBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
    {"background", [](InfoBox* b) { QTest::mouseClick(b->content(), Qt::LeftButton, {}, QPoint(640, 10)); }},
    {"label", [](InfoBox* b) { test::click(b->ctl<StaticText>(QStringLiteral("StaticText12"))); }},
};

} // namespace

TEST_F(Info, OpeningDisablesBothButtonsAndEachWayOfClosingEnablesThem)
{
    for (const auto& [how, close] : kClosers) {
        SCOPED_TRACE(how);
        InfoBox* box = open();
        close(box);
        EXPECT_EQ(InfoBox::existing(), nullptr);
        EXPECT_TRUE(practice->HelpButton->enabled());
        EXPECT_TRUE(practice->InfoButton->enabled());
        // settle() runs between passes so this box has finished closing before the next open()
        // asks for a box again.
        test::settle();
    }
}

TEST_F(Info, ClosingGivesBackTheStateItFound)
{
    // A keyed sum waiting for its equation has the help button disabled.
    practice->HelpButton->setEnabled(false);
    InfoBox* box = open();
    test::click(box->AboutOKButton);
    // Help stays disabled after the close, so closing restores each button to the state the box
    // found rather than enabling both.
    EXPECT_FALSE(practice->HelpButton->enabled());
    EXPECT_TRUE(practice->InfoButton->enabled());
}

TEST_F(Info, ClosingAfterThePracticeWindowWentBuildsNoNewOne)
{
    InfoBox* box = open();
    // The practice window goes while the box is still up; Window1::existing() staying null
    // afterwards shows that closing the box did not build a new practice window.
    practice->closeNow();
    box->Close();
    EXPECT_EQ(Window1::existing(), nullptr);
    EXPECT_EQ(InfoBox::existing(), nullptr);
}

TEST_F(Info, OneInstanceModalWithoutACloseBox)
{
    InfoBox* box = open();
    EXPECT_EQ(InfoBox::instance(), box);
    // The box blocks input to every other window of the program while it is open.
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    box->close(); // the window manager's close: there is no close box
    EXPECT_EQ(InfoBox::existing(), box);
    EXPECT_EQ(box->title(), QStringLiteral("Vantorix - Info"));
}

TEST_F(Info, ScoreSectionExactly)
{
    InfoBox* box = open();
    // The label's lines are separated by carriage returns, and the text is compared character for
    // character, blanks included.
    EXPECT_EQ(box->ctl<StaticText>(QStringLiteral("StaticText12"))->text(),
              QStringLiteral("SCORE:\r"
                             "Correct answers:                   10 marks (9 marks if you used Help.)\r"
                             "Correct answers (with guide): 5 marks (4 marks if you used Help.)\r"
                             "Part correct:                            5 marks (4 marks if you used help.)\r"
                             "Part correct (with Guide):        3 marks (2 marks if you used Help.)\r"
                             "Wrong answer:    0"));
}

// Each raised 2 lies over the three blanks after its x, a few pixels above its line.
TEST_F(Info, RaisedTwosSitOverTheBlanksAfterTheirX)
{
    InfoBox* box = open();
    // Each case names a raised "2", the label it sits over, and which of that label's
    // carriage-return lines holds its "of x   ".
    struct Case { const char* overlay; const char* label; int line; };
    const Case cases[] = {{"StaticText15", "StaticText2", 1}, {"StaticText16", "StaticText4", 0}, {"StaticText17", "StaticText5", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlay);
        auto* label = box->ctl<StaticText>(QString::fromLatin1(c.label));
        auto* two = box->ctl<StaticText>(QString::fromLatin1(c.overlay));
        const QString line = label->text().split(QChar(13))[c.line];
        // x is where "of x   " starts, so line.left(x + 4) ends just after the x. In "Square of x
        // " x is 7 and left(11) is "Square of x", whose width places the 2.
        const int x = int(line.indexOf(QStringLiteral("of x   ")));
        ASSERT_GE(x, 0);
        // The measuring graphics takes the label's own font and size, so StringWidth gives the
        // width the label draws.
        RecordingGraphics g;
        g.TextFont = label->textFont();
        g.TextSize = label->textSize();
        EXPECT_NEAR(two->left(), label->left() + g.StringWidth(line.left(x + 4)), 1.5);
        const int lineTop = label->top() + 12 * c.line;
        EXPECT_LT(two->top(), lineTop);
        EXPECT_GE(two->top(), lineTop - 5);
        EXPECT_EQ(two->text(), QStringLiteral("2"));
    }
}

// Their texts end lines with blanks; none of those may start a line of its own.
TEST_F(Info, EveryLabelDrawsItsLinesInsideItsBox)
{
    InfoBox* box = open();
    const QStringList sumsByUser = box->ctl<StaticText>(QStringLiteral("StaticText11"))->drawnLines();
    // StaticText11 draws in exactly two lines: the first keeps its trailing blank and the second
    // keeps its leading run of blanks.
    ASSERT_EQ(sumsByUser.size(), 2);
    EXPECT_TRUE(sumsByUser[0].endsWith(QStringLiteral("may be used as the ")));
    EXPECT_EQ(sumsByUser[1], QStringLiteral("                          variable."));
    for (const auto& c : box->controls()) {
        auto* label = dynamic_cast<StaticText*>(c.get());
        if (!label) continue;
        // One drawn line is taken as textSize pixels tall, so every StaticText must fit its line
        // count times its size inside its height.
        EXPECT_LE(label->drawnLines().size() * label->textSize(), label->height()) << label->name().toStdString();
    }
}
