#include "TestIRPress.h"

#include <gtest/gtest.h>

namespace {

using Action = CTestIRPress::Action;

TEST(TestIRPress, AShortPressIsOneTest) {
    CTestIRPress press;
    ASSERT_TRUE(press.Press());
    EXPECT_TRUE(press.IsTimerRunning());
    EXPECT_EQ(press.Release(), Action::SingleTest);
    EXPECT_FALSE(press.IsDown());
    // The tick of a timer the window failed to stop in time does nothing.
    EXPECT_EQ(press.TimerElapsed(), Action::None);
}

TEST(TestIRPress, AHeldPressSendsUntilReleased) {
    CTestIRPress press;
    ASSERT_TRUE(press.Press());
    EXPECT_EQ(press.TimerElapsed(), Action::StartSending);
    EXPECT_TRUE(press.IsHeld());
    EXPECT_FALSE(press.IsTimerRunning());
    // Only one start however often the timer ticks.
    EXPECT_EQ(press.TimerElapsed(), Action::None);
    EXPECT_EQ(press.Release(), Action::StopSending);
    EXPECT_EQ(press.Release(), Action::None);
}

TEST(TestIRPress, EachPressStartsAfresh) {
    CTestIRPress press;
    ASSERT_TRUE(press.Press());
    EXPECT_FALSE(press.Press()); // a second press while down restarts nothing
    EXPECT_EQ(press.TimerElapsed(), Action::StartSending);
    EXPECT_EQ(press.Release(), Action::StopSending);
    ASSERT_TRUE(press.Press());
    EXPECT_EQ(press.Release(), Action::SingleTest);
    EXPECT_EQ(CTestIRPress::HoldMs, 600);
}

} // namespace
