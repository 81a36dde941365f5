// The one main of every test program: a single offscreen QApplication and fresh
// test services for each test.
#include "tests/support/testservices.h"
#include "tests/support/testhooks.h"
#include "tests/support/ui.h"
#include "platform/pictures.h"
#include "platform/window.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace vx::test {
namespace {
TestServices* g_ts = nullptr;

class FreshServices : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_ts = new TestServices;
        setServices(g_ts);
        runHooks(HookTime::BeforeTest);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        runHooks(HookTime::AfterTest);
        // Every test starts with no window open and nothing pending.
        closeAllWindows();
        clearPendingRequests();
        clearPictureCache();
        settle();
        setServices(nullptr);
        delete g_ts;
        g_ts = nullptr;
    }
};
} // namespace

TestServices& ts() { return *g_ts; }

} // namespace vx::test

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new vx::test::FreshServices);
    return RUN_ALL_TESTS();
}
