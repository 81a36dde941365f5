/*
 * Keeps one process-wide list of callbacks, each tagged with when it runs; runHooks calls the ones
 * for one time in the order they were added.
 */
#include "tests/support/testhooks.h"
#include <vector>

namespace vx::test {
namespace {
std::vector<std::pair<HookTime, std::function<void()>>>& hooks()
{
    // The list is a function-local static, so an addHook called from another file's static
    // initialiser finds it built whatever the order of initialisation.
    static std::vector<std::pair<HookTime, std::function<void()>>> h;
    return h;
}
}

bool addHook(HookTime when, std::function<void()> fn)
{
    hooks().emplace_back(when, std::move(fn));
    return true;
}

void runHooks(HookTime when)
{
    for (auto& [t, fn] : hooks())
        if (t == when) fn();
}
}
