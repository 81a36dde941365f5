#pragma once
// What the guide tests share: a guide opened afresh by its class name, as
// "Guide Me" opens it, and a field filled key by key as the pupil types.
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "platform/controls.h"
#include "tests/support/ui.h"
#include <gtest/gtest.h>

namespace guidetest {

// A fresh run with "." as the decimal separator and nothing pending.
class GuideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1.reset();
        Module1.DecPt = QStringLiteral(".");
        vx::clearPendingRequests();
    }
};

// Closes an open guide of that class first, so the opening runs again.
template <class G> G* reopen()
{
    if (G* old = G::existing()) old->closeNow();
    vx::test::settle();
    auto* g = static_cast<G*>(vx::showWindowNamed(QString::fromLatin1(G::kClassName)));
    vx::test::settle();
    return g;
}

inline void fill(vx::EditField* f, const char* text)
{
    f->setText(QString());
    if (*text) vx::test::type(f, QString::fromUtf8(text));
}

} // namespace guidetest
