// The about box: its two link labels and closing it.
#include "info/aboutbox.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;

namespace {

// kBlue is a link's resting colour and kRed its colour under the pointer; the tests compare
// textColor() with these exact values.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

class About : public ::testing::Test {
protected:
    // Each test starts from Aboutbox::instance(), which returns the open box while one exists and
    // builds a new one once it has closed, as the Escape test shows.
    void SetUp() override { box = Aboutbox::instance(); }
    // Point (5, 5) of the box lies on neither link, so hovering there ends the hover of whichever
    // link had it.
    void pointAtNothing() { test::hover(box, 5, 5); }
    Aboutbox* box = nullptr;
};

} // namespace

TEST_F(About, ALinkTurnsRedUnderThePointerAndBlueAgainAfter)
{
    StaticText* links[] = {box->StaticText2, box->StaticText4};
    // Each pass hovers one link and checks that the other stays blue, so links[1 - i] picks the
    // other of the two.
    for (int i = 0; i < 2; ++i) {
        StaticText* link = links[i];
        StaticText* other = links[1 - i];
        SCOPED_TRACE(link->name().toStdString());
        EXPECT_EQ(link->textColor(), kBlue);
        test::hoverOver(link);
        EXPECT_EQ(link->textColor(), kRed);
        EXPECT_EQ(other->textColor(), kBlue);
        pointAtNothing();
        EXPECT_EQ(link->textColor(), kBlue);
    }
}

TEST_F(About, AClickOpensItsAddressOnceAndLeavesTheBoxOpen)
{
    test::click(box->StaticText2);
    EXPECT_EQ(test::ts().openedUrls, QStringList({Aboutbox::kSiteAddress}));
    test::click(box->StaticText4);
    EXPECT_EQ(test::ts().openedUrls, QStringList({Aboutbox::kSiteAddress, Aboutbox::kVersionAddress}));
    EXPECT_EQ(Aboutbox::existing(), box);
}

TEST_F(About, AReleaseOutsideTheLinkStillOpensTheAddress)
{
    QWidget* link = box->StaticText2->widget();
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(test::ts().openedUrls.isEmpty());
    // The release lands far outside the label, yet the address still opens once, so the label acts
    // on the press and release pair wherever the release falls.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-60, -100));
    EXPECT_EQ(test::ts().openedUrls, QStringList({Aboutbox::kSiteAddress}));
}

TEST_F(About, EscapeClosesAndTheNextBoxIsFreshWithBlueLinks)
{
    EXPECT_EQ(Aboutbox::instance(), box);
    test::hoverOver(box->StaticText4);
    // StaticText4 is left hovered, red, before Escape, so the checks on the new box show that no
    // colour carries over from the old one.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(Aboutbox::existing(), nullptr);
    test::settle();
    box = Aboutbox::instance();
    EXPECT_EQ(box->StaticText2->textColor(), kBlue);
    EXPECT_EQ(box->StaticText4->textColor(), kBlue);
    // Return presses nothing: the box has no default button.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Aboutbox::existing(), box);
}

TEST_F(About, CloseButtonClosesAndTheBoxHasNoCloseBoxNorTitle)
{
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(box->title(), QString());
    // The window system puts the program's name in a title bar given no text at all.
    ASSERT_NE(box->windowHandle(), nullptr);
    // The title shows nothing yet is not empty, so some blank text is set and the window system
    // has no empty title to fill.
    EXPECT_TRUE(box->windowHandle()->title().trimmed().isEmpty());
    EXPECT_FALSE(box->windowHandle()->title().isEmpty());
    // A close from outside is refused: the box stays the existing one until its own push button is
    // clicked.
    box->close();
    EXPECT_EQ(Aboutbox::existing(), box);
    test::click(box->PushButton1);
    EXPECT_EQ(Aboutbox::existing(), nullptr);
}
