// A wrong press that hands the focus to a field marked "?" leaves the mark in
// the field's red, unselected, as the pupil sees it in the whole window.
#include "guides/guide3.h"
#include "tests/guides/guidefixture.h"
#include "tests/guides/guidepaths.h"
#include "tests/support/ink.h"
#include <gtest/gtest.h>

using namespace vx;
using drilltest::guideOn;
using guidetest::step;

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
    step({{g->EditField2, "2x"}, {g->EditField3, "-"}, {g->EditField4, ""}, {g->EditField5, "3"}, {g->EditField6, "3"}},
         g->PushButton1);
    return {g, g->EditField4};
}

std::pair<Window*, EditField*> guide4Roots(bool method1)
{
    Guide4* g = guidetest::rootsGuideAtTheRoots(method1);
    if (!g) return {};
    if (method1) step({{g->EditField4, "1.5"}, {g->EditField6, ""}}, g->PushButton6);
    else step({{g->EditField2, "-1.5"}, {g->EditField7, ""}}, g->PushButton8);
    return {g, method1 ? g->EditField6 : g->EditField7};
}

std::pair<Window*, EditField*> guide2Roots()
{
    Guide2* g = guidetest::formulaGuideEvaluated(true);
    if (!g) return {};
    step({{g->EditField13, ""}, {g->EditField14, "-0.62"}}, g->PushButton3);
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
        {"Guide4 Method 1 roots", [] { return guide4Roots(true); }},
        {"Guide4 Method 2 roots", [] { return guide4Roots(false); }},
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
