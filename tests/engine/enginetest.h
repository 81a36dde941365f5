#pragma once
// Fixture of the engine tests: a fresh Module1, and services that also count
// the generators' yields to the background task.
#include "engine/module1.h"
#include "tests/support/testservices.h"
#include <gtest/gtest.h>

namespace vx::test {

struct CountingServices : TestServices {
    int yields = 0;
    void backgroundTask() override { ++yields; }
};

class EngineTest : public ::testing::Test {
protected:
    CountingServices services;
    void SetUp() override
    {
        Module1.reset();
        setServices(&services);
    }
    void TearDown() override { setServices(&ts()); }
};

// A draw that makes Round(Rnd·k + 1) come out as value (1 to k + 1).
inline double draw(int value, int k)
{
    return (value - 1 + (value == k + 1 ? -0.1 : 0.1)) / k;
}

} // namespace vx::test
