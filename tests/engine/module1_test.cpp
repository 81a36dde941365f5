/*
 * Checks the shared Module1 state that the engine tests start from. A fresh fixture must give
 * 201-slot arrays and zero or empty values everywhere, with a null date. reset() must bring
 * numbers, strings, flags and the date back to those starting values after each of them has been
 * changed.
 */
#include "tests/engine/enginetest.h"

using namespace vx::test;

class Module1State : public EngineTest {};

TEST_F(Module1State, StartsEmptyWithRoomForTwoHundredQuestions)
{
    EXPECT_EQ(Module1.A.size(), 201u);
    EXPECT_EQ(Module1.Indicator.size(), 201u);
    EXPECT_EQ(Module1.N, 0);
    EXPECT_EQ(Module1.MaxNo, 0);
    EXPECT_EQ(Module1.w, 0);
    EXPECT_EQ(Module1.Que, 0);
    EXPECT_EQ(Module1.flag2, 0);
    EXPECT_EQ(Module1.switch_, 0);
    EXPECT_TRUE(Module1.da.isNull());
    // The bound is inclusive, so slot 200 is checked too; Ans1, Eq and An1 are indexed up to 200
    // here although only A and Indicator have their sizes asserted.
    for (int i = 0; i <= 200; ++i) {
        EXPECT_EQ(Module1.A[i], 0);
        EXPECT_EQ(Module1.Ans1[i], 0.0);
        EXPECT_TRUE(Module1.Eq[i].isEmpty());
        EXPECT_TRUE(Module1.An1[i].isEmpty());
    }
}

TEST_F(Module1State, ResetRestoresEveryKindOfMember)
{
    // Every member gets a value unlike its default, and the array writes go to index 200, the last
    // slot, so reset must clear whole arrays and not stop short.
    Module1.N = 200;
    Module1.A[200] = 7;
    Module1.Eq[200] = QStringLiteral("x   + 1 = 0");
    Module1.score1 = 75.5;
    Module1.Factor1 = QStringLiteral("x+1");
    Module1.switch_ = 1;
    Module1.j1 = 33;
    Module1.da = QDate(2026, 12, 13);

    Module1.reset();

    EXPECT_EQ(Module1.N, 0);
    EXPECT_EQ(Module1.A[200], 0);
    EXPECT_TRUE(Module1.Eq[200].isEmpty());
    EXPECT_EQ(Module1.score1, 0.0);
    EXPECT_TRUE(Module1.Factor1.isEmpty());
    EXPECT_EQ(Module1.switch_, 0);
    EXPECT_EQ(Module1.j1, 0);
    EXPECT_TRUE(Module1.da.isNull());
}
