/*
 * Runs a TTimer in the live event loop and counts its OnTimer calls: none while it is disabled,
 * none after a handler switches it off, and further ones after a handler throws. Ticks that must
 * come are awaited with qWaitFor. Ticks that must not come are ruled out with LetTimerTicksPass,
 * so a slow machine cannot make a silent timer look right.
 */
#include "platform/timer.h"

#include "form_fixture.h"
#include "support/timer_ticks.h"

#include <stdexcept>

namespace {

using TimerTest = FormTest;

TEST_F(TimerTest, TicksOnlyWhileEnabled)
{
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    };
    timer.SetInterval(5);
    EXPECT_FALSE(timer.Enabled());
    ASSERT_TRUE(LetTimerTicksPass(5, 4));
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    timer.SetEnabled(false);
    const int stopped = ticks;
    ASSERT_TRUE(LetTimerTicksPass(5, 4));
    EXPECT_EQ(ticks, stopped);
    EXPECT_EQ(timer.Interval(), 5);
}

TEST_F(TimerTest, HandlerThatSwitchesTheTimerOffRunsOnce)
{
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(1);
    timer.OnTimer = [&](TObject*) {
        ++ticks;
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 2000));
    ASSERT_TRUE(LetTimerTicksPass(1, 10));
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, FailingTickIsReportedAndTheTimerGoesOn)
{
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(2);
    timer.OnTimer = [&](TObject*) {
        ++ticks;
        throw std::runtime_error("tick");
    };
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
    timer.SetEnabled(false);
    // One message per throw. The timer is already off, so ticks no longer grows while the two are
    // compared.
    EXPECT_EQ(dialogs.Messages.size(), static_cast<std::size_t>(ticks));
}

} // namespace
