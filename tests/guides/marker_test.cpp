// A wrong press that hands the focus to a field marked "?" leaves the mark in
// the field's red, unselected, as the pupil sees it in the whole window.
#include "guides/guide2.h"
#include "guides/guide3.h"
#include "guides/guide4.h"
#include "guides/stepcheck.h"
#include "tests/guides/guidefixture.h"
#include "tests/practice/drillfixture.h"
#include "tests/support/ink.h"
#include <gtest/gtest.h>

using namespace vx;
using drilltest::guideOn;
using guidetest::fill;

namespace {

struct Case {
    const char* what;
    // Opens the guide on a keyed sum, makes the wrong press, and names the
    // field that should now hold the focus and the "?".
    std::function<std::pair<Window*, EditField*>()> wrongPress;
};

std::pair<Window*, EditField*> guide3Pattern()
{
    Guide3* g = guideOn<Guide3>("4", "-12", "9");
    if (!g) return {};
    fill(g->EditField2, "2x");
    g->EditField3->setText(QString());
    test::type(g->EditField3, QStringLiteral("-"));
    fill(g->EditField4, "");
    fill(g->EditField5, "3");
    fill(g->EditField6, "3");
    g->PushButton1->Push();
    return {g, g->EditField4};
}

std::pair<Window*, EditField*> guide4Method1Roots()
{
    Guide4* g = guideOn<Guide4>("4", "0", "-9");
    if (!g) return {};
    fill(g->EditField3, "9");
    g->PushButton1->Push();
    fill(g->EditField5, "4");
    g->PushButton2->Push();
    fill(g->EditField4, "1.5");
    fill(g->EditField6, "");
    g->PushButton6->Push();
    return {g, g->EditField6};
}

std::pair<Window*, EditField*> guide4Method2Roots()
{
    Guide4* g = guideOn<Guide4>("4", "0", "-9");
    if (!g) return {};
    fill(g->EditField12, "2x"), fill(g->EditField13, "3");
    g->PushButton3->Push();
    fill(g->EditField1, "2x+3"), fill(g->EditField10, "2x-3");
    g->PushButton4->Push();
    fill(g->EditField2, "-1.5");
    fill(g->EditField7, "");
    g->PushButton8->Push();
    return {g, g->EditField7};
}

std::pair<Window*, EditField*> guide2Roots()
{
    Guide2* g = guideOn<Guide2>("1", "-1", "-1");
    if (!g) return {};
    fill(g->EditField10, "1"), fill(g->EditField1, "-1"), fill(g->EditField2, "-1");
    g->PushButton4->Push();
    fill(g->EditField6, "-1"), fill(g->EditField5, "-1"), fill(g->EditField4, "1"), fill(g->EditField3, "-1"),
        fill(g->EditField7, "1");
    g->PushButton1->Push();
    fill(g->EditField9, "1"), fill(g->EditField11, "5"), fill(g->EditField12, "2");
    g->PushButton2->Push();
    fill(g->EditField13, "");
    fill(g->EditField14, "-0.62");
    g->PushButton3->Push();
    return {g, g->EditField13};
}

int pixelsOf(const QImage& shot, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += shot.pixel(x, y) == colour;
    return n;
}

TEST(Marker, TheFocusedMarkShowsRedAndUnselected)
{
    const Case cases[] = {
        {"Guide3 pattern", guide3Pattern},
        {"Guide4 Method 1 roots", guide4Method1Roots},
        {"Guide4 Method 2 roots", guide4Method2Roots},
        {"Guide2 roots", guide2Roots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [g, f] = c.wrongPress();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(f->text(), "?");
        EXPECT_EQ(g->focusedField(), f);
        EXPECT_EQ(f->selLength(), 0);
        EXPECT_EQ(f->selStart(), 1) << "the caret after the mark";
        const QImage shot = test::windowShot(g);
        const QRect box(f->left(), f->top(), f->width(), f->height());
        EXPECT_GT(pixelsOf(shot, box, qRgb(255, 0, 0)), 0) << "the mark in red";
        const QColor highlight = f->widget()->palette().color(QPalette::Active, QPalette::Highlight);
        // Inside the focus frame a borderless field draws in that colour too.
        EXPECT_EQ(pixelsOf(shot, box.adjusted(1, 1, -1, -1), highlight.rgb()), 0) << "no selection behind it";
        closeAllWindows();
        test::settle();
        Module1.reset();
    }
}

} // namespace
