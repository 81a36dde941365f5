// The worked-example pages' frame: how "Help Me" and the page chain reach them,
// their buttons and keys, and their fresh state at every opening.
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "examples/helppage.h"
#include "examples/pagechain.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace vx;

namespace {

class PageFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        w1 = Window1::instance();
    }
    // Enables the popup before selecting entry m, so a method can be chosen whatever state the
    // menu was left in; the tests use codes 0 to 2.
    void method(int m)
    {
        w1->PopupMenu1->setEnabled(true);
        w1->PopupMenu1->setListIndex(m);
    }
    // Yields null when no window of that name is registered or it is not a HelpPage, which is how
    // the tests check that a page has closed.
    static HelpPage* page(const QString& name) { return dynamic_cast<HelpPage*>(WindowRegister::find(name)); }
    // The one worked-example page open now, if any.
    static HelpPage* openPage()
    {
        HelpPage* found = nullptr;
        for (Window* w : WindowRegister::all())
            if (auto* p = dynamic_cast<HelpPage*>(w)) {
                // A second page fails the test, but the scan goes on and returns the last page
                // found.
                EXPECT_EQ(found, nullptr) << "two pages open";
                found = p;
            }
        return found;
    }
    // When a page of that name is already open, the same window comes back; a later test compares
    // its identity.
    static HelpPage* show(const QString& name) { return dynamic_cast<HelpPage*>(showWindowNamed(name)); }
    // Which buttons show, left to right.
    static QString buttons(HelpPage* p)
    {
        QStringList shown;
        if (p->BackButton->visible()) shown << QStringLiteral("Back");
        if (p->CButton->visible()) shown << QStringLiteral("Close");
        // NextButton is checked for null first because a page may have no Next button at all; a
        // later test requires this only of HelpWindow11.
        if (p->NextButton && p->NextButton->visible()) shown << QStringLiteral("Next");
        return shown.join(QLatin1Char(' '));
    }
    // The lesson a page led back to: its open window (closed again), or the
    // class left pending while the program lacks it.
    static QString lessonReached()
    {
        for (Window* w : WindowRegister::all())
            if (w->className().startsWith(QLatin1String("Revision"))) {
                const QString name = w->className();
                w->Close();
                return name;
            }
        // With no Revision window open, the newest pending request is read; on an empty list
        // value(-1) gives an empty QString, so an empty name means that nothing was reached.
        return pendingRequests().value(pendingRequests().size() - 1);
    }
    // Presses Back or Next from page to page while it shows, naming each window reached.
    QStringList walk(const QString& from, bool forward)
    {
        QStringList reached;
        QString current = from;
        HelpPage* p = show(from);
        while (p) {
            PushButton* b = forward ? p->NextButton : p->BackButton;
            // The start page itself is never listed; only windows reached by presses are.
            if (!b || !b->visible()) break;
            test::click(b);
            test::settle();
            // Each press must unregister the page it left; a page left open is reported, but the
            // walk goes on.
            EXPECT_EQ(page(current), nullptr) << "still open: " << current.toStdString();
            p = openPage();
            // When no page is open, the press led to a lesson, so the lesson's class name is
            // recorded in place of a page.
            current = p ? p->className() : lessonReached();
            reached << current;
        }
        return reached;
    }
    Window1* w1 = nullptr;
};

} // namespace

TEST_F(PageFrame, HelpMeOpensThePageOfTheSumsCodeWithCloseAlone)
{
    // Each sum code maps to its page. Code 42 leads back to HelpWindow1, and the 2a/2b and 8a
    // pages have codes 25, 26 and 85.
    const std::pair<int, const char*> pages[] = {
        {1, "HelpWindow1"}, {2, "HelpWindow2"}, {25, "HelpWindow2a"}, {26, "helpWindow2b"}, {3, "helpWindow3"},
        {4, "HelpWindow4"}, {5, "HelpWindow5"}, {6, "HelpWindow6"}, {7, "HelpWindow7"}, {8, "HelpWindow8"},
        {85, "HelpWindow8a"}, {9, "HelpWindow9"}, {10, "HelpWindow10"}, {11, "HelpWindow11"}, {42, "HelpWindow1"},
    };
    // Module1.N = 1 stands for a started sum, under which each page shows Close alone.
    Module1.N = 1;
    method(1); // the method plays no part once a sum has started
    for (const auto& [code, name] : pages) {
        Module1.w = code;
        w1->HelpButton->Push();
        HelpPage* p = openPage();
        ASSERT_NE(p, nullptr) << code;
        EXPECT_EQ(p->className(), QString::fromLatin1(name)) << code;
        EXPECT_EQ(buttons(p), QStringLiteral("Close")) << code;
        p->CButton->Push();
        EXPECT_EQ(openPage(), nullptr);
    }
    // Fifteen presses still leave HelpUse at 1.
    EXPECT_EQ(Module1.HelpUse, 1);
    // Help Me queues no lesson request for any code.
    EXPECT_TRUE(pendingRequests().isEmpty());
}

TEST_F(PageFrame, EveryPageHasTheWindowAndButtonsOfTheFrame)
{
    for (const QString& name : examples::chainOrder()) {
        SCOPED_TRACE(name.toStdString());
        HelpPage* p = show(name);
        ASSERT_NE(p, nullptr);
        // Every page shares one title, a 570 by 428 content area, the same pale yellow background
        // and a movable modal frame.
        EXPECT_EQ(p->title(), QStringLiteral("Vantorix"));
        EXPECT_EQ(p->content()->size(), QSize(570, 428));
        EXPECT_EQ(p->backColor(), QColor(242, 242, 133));
        EXPECT_EQ(p->frame(), vx::Frame::MovableModal);
        // Close is the cancel button and there is no default button; the keyboard test relies on
        // both.
        EXPECT_EQ(p->cancelButton(), p->CButton);
        EXPECT_EQ(p->defaultButton(), nullptr);
        // HelpWindow5's Close sits at 442, one pixel left of the 443 that every other page uses.
        const int closeLeft = name == QLatin1String("HelpWindow5") ? 442 : 443;
        const std::tuple<PushButton*, int, const char*> rows[] = {
            {p->BackButton, 384, "Back"}, {p->CButton, closeLeft, "Close"}, {p->NextButton, 502, "Next"}};
        for (const auto& [b, left, caption] : rows) {
            if (!b) continue;
            // All buttons share top 404 and a 52 by 18 size; Back sits at 384 and Next at 502. A
            // null button is skipped rather than failed.
            EXPECT_EQ(QRect(b->left(), b->top(), b->width(), b->height()), QRect(left, 404, 52, 18)) << caption;
            EXPECT_EQ(b->caption(), QString::fromLatin1(caption));
        }
        EXPECT_EQ(p->NextButton == nullptr, name == QLatin1String("HelpWindow11"));
        p->Close();
    }
}

TEST_F(PageFrame, EscapeClosesAndReturnPressesNothing)
{
    Module1.N = 1;
    for (const QString& name : examples::chainOrder()) {
        HelpPage* p = show(name);
        // With no default button, Return must leave the page registered; Escape, through the
        // cancel button, must then close it.
        QTest::keyClick(p, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(page(name), p) << name.toStdString();
        QTest::keyClick(p, Qt::Key_Escape);
        test::settle();
        EXPECT_EQ(page(name), nullptr) << name.toStdString();
    }
    // Closing by Escape queues no lesson request.
    EXPECT_TRUE(pendingRequests().isEmpty());
}

TEST_F(PageFrame, EachOpeningIsFreshWhileAnOpenPageKeepsItsButtons)
{
    HelpPage* first = show(QStringLiteral("HelpWindow2"));
    EXPECT_EQ(buttons(first), QStringLiteral("Back Close Next"));
    Module1.N = 1; // a sum starts while the page is open
    // Showing an open page again returns the same window without rebuilding it, so its buttons
    // still reflect the state at its opening.
    EXPECT_EQ(show(QStringLiteral("HelpWindow2")), first);
    EXPECT_EQ(buttons(first), QStringLiteral("Back Close Next"));
    first->CButton->Push();
    // Only a fresh opening picks up the started sum and shows Close alone.
    EXPECT_EQ(buttons(show(QStringLiteral("HelpWindow2"))), QStringLiteral("Close"));
}

TEST_F(PageFrame, BeforeTheFirstSumTheChainIsWalkedBothWays)
{
    QStringList all = examples::chainOrder();
    struct Case { int method; const char* from; bool forward; QStringList reached; };
    const Case cases[] = {
        {0, "HelpWindow1", true, all.mid(1)},
        {2, "HelpWindow1", true, all.mid(1)},
        {1, "HelpWindow1", true, all.mid(1, 9)}, // ends on page 10, the last by factors
        {0, "HelpWindow11", false, [&] { QStringList r = all.mid(0, 13); std::reverse(r.begin(), r.end()); return r << "Revision8"; }()},
        {1, "HelpWindow1", false, {"Revision5"}},
        {1, "HelpWindow9", false, {"HelpWindow8a", "HelpWindow8", "HelpWindow7", "HelpWindow6", "HelpWindow5", "HelpWindow4",
                                   "helpWindow3", "helpWindow2b", "HelpWindow2a", "HelpWindow2", "HelpWindow1", "Revision5"}},
        {2, "HelpWindow9", false, {"Revision8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.forward ? " on" : " back") + " under method " + std::to_string(c.method));
        method(c.method);
        // Clearing first means lessonReached can only read this case's request.
        clearPendingRequests();
        EXPECT_EQ(walk(QString::fromLatin1(c.from), c.forward), c.reached);
        // A walk can stop on an open page; it is closed so that openPage's one-page check holds
        // for the next case.
        if (HelpPage* last = openPage()) last->Close();
    }
}

TEST_F(PageFrame, BeforeTheFirstSumButtonsFollowTheMethodOnlyOnPageTen)
{
    for (int m = 0; m < 3; ++m) {
        method(m);
        for (const QString& name : examples::chainOrder()) {
            HelpPage* p = show(name);
            // Across methods 0 to 2, Next is hidden only on HelpWindow11, and on HelpWindow8 only
            // under method 1.
            const QString expected = name == QLatin1String("HelpWindow11") || (name == QLatin1String("HelpWindow8") && m == 1)
                ? QStringLiteral("Back Close") : QStringLiteral("Back Close Next");
            EXPECT_EQ(buttons(p), expected) << name.toStdString() << " method " << m;
            p->Close();
        }
    }
}

TEST_F(PageFrame, FormulaPagesAreRenumberedUnderByFormula)
{
    struct Case { const char* page; const char* designed; const char* byFormula; };
    // HelpWindow8a keeps Example 26 either way. The three pages after it change from 28 to 30 to 1
    // to 3 while RadioButton4 is set.
    const Case cases[] = {
        {"HelpWindow8a", "Example 26", "Example 26"},
        {"HelpWindow9", "Example 28", "Example 1"},
        {"HelpWindow10", "Example 29", "Example 2"},
        {"HelpWindow11", "Example 30", "Example 3"},
    };
    for (bool byFormula : {false, true}) {
        w1->RadioButton4->setValue(byFormula);
        // For the designed numbering RadioButton1 is set as well as RadioButton4 being cleared.
        if (!byFormula) w1->RadioButton1->setValue(true);
        for (const Case& c : cases) {
            HelpPage* p = show(QString::fromLatin1(c.page));
            EXPECT_EQ(p->StaticText41->text(), QString::fromUtf8(byFormula ? c.byFormula : c.designed)) << c.page;
            p->Close();
        }
    }
}
