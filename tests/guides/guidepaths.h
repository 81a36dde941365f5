#pragma once
// Guides opened by "Guide Me" on a keyed sum and worked, with right answers,
// up to their root fields: shared by the guides' own tests and the drawing check.
#include "guides/guide2.h"
#include "guides/guide4.h"
#include "tests/practice/drillfixture.h"

namespace guidetest {

// Right answers typed into a step's fields, then its button (if any).
inline void step(std::initializer_list<std::pair<vx::EditField*, const char*>> entries, vx::PushButton* button)
{
    for (const auto& [f, t] : entries) {
        f->setText(QString());
        if (*t) vx::test::type(f, QString::fromUtf8(t));
    }
    if (button) button->Push();
}

// x² − x − 1 = 0 by the formula, to its evaluation typed; checked too, which
// shows the root fields, when `checked`.
inline Guide2* formulaGuideEvaluated(bool checked)
{
    Guide2* g = drilltest::guideOn<Guide2>("1", "-1", "-1");
    if (!g) return g;
    step({{g->EditField10, "1"}, {g->EditField1, "-1"}, {g->EditField2, "-1"}}, g->PushButton4);
    step({{g->EditField6, "-1"}, {g->EditField5, "-1"}, {g->EditField4, "1"}, {g->EditField3, "-1"}, {g->EditField7, "1"}},
         g->PushButton1);
    step({{g->EditField9, "1"}, {g->EditField11, "5"}, {g->EditField12, "2"}}, checked ? g->PushButton2 : nullptr);
    return g;
}

// 4x² − 9 = 0 by square roots, to the root fields of Method 1 (the constant
// and the divisor done) or of Method 2 (the square terms and factors done).
inline Guide4* rootsGuideAtTheRoots(bool method1)
{
    Guide4* g = drilltest::guideOn<Guide4>("4", "0", "-9");
    if (!g) return g;
    if (method1) {
        step({{g->EditField3, "9"}}, g->PushButton1);
        step({{g->EditField5, "4"}}, g->PushButton2);
    } else {
        step({{g->EditField12, "2x"}, {g->EditField13, "3"}}, g->PushButton3);
        step({{g->EditField1, "2x+3"}, {g->EditField10, "2x-3"}}, g->PushButton4);
    }
    return g;
}

} // namespace guidetest
