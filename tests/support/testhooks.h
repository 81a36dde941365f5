#pragma once
// Work a test library wants done around every test (closing windows, resetting state).
#include <functional>

namespace vx::test {
enum class HookTime { BeforeTest, AfterTest };
// Registers fn; returns true so it can initialise a static.
bool addHook(HookTime when, std::function<void()> fn);
void runHooks(HookTime when);
}
