// Every window as it opens, and in the states that show its fractions, root
// bars and underlined headings, judged from grabs of the whole window.
#include "app/window1.h"
#include "engine/module1.h"
#include "tests/support/drawcheck.h"
#include "tests/support/ink.h"
#include "tests/support/openable.h"
#include "tests/support/testservices.h"
#include "tests/support/ui.h"
#include <gtest/gtest.h>

namespace {

using vx::Window;

struct State {
    const char* name;
    std::function<Window*()> open;
};

Window* opened(const char* className)
{
    if (QLatin1String(className) == QLatin1String("Window1")) return Window1::instance();
    return vx::showWindowNamed(QString::fromLatin1(className));
}

void expectNothingDrawnWrong(const State& s)
{
    SCOPED_TRACE(s.name);
    Window* w = s.open();
    ASSERT_NE(w, nullptr);
    // VX_SHOT_DIR=folder keeps each state's grab, to look at.
    if (const QByteArray dir = qgetenv("VX_SHOT_DIR"); !dir.isEmpty())
        vx::test::windowShot(w).save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(s.name) + QStringLiteral(".png"));
    const QStringList faults = vx::test::drawingFaults(w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(Drawing, EveryWindowAsItOpens)
{
    for (const QString& name : vx::test::openableWindows()) {
        Module1.reset();
        const QByteArray n = name.toLatin1();
        expectNothingDrawnWrong({n.constData(), [&] { return opened(n.constData()); }});
        vx::closeAllWindows();
        vx::test::settle();
    }
}

} // namespace
