#pragma once

// Seeing that a timer did not fire: LetTimerTicksPass runs the event loop until a timer of its own,
// started now with `interval` ms, has fired `ticks` times. A timer of that interval that is on fires
// meanwhile as well, however slow the machine, which a fixed sleep cannot promise.
//
//     timer.SetEnabled(false);
//     ASSERT_TRUE(LetTimerTicksPass(5, 4));
//     EXPECT_EQ(ticks, stopped);

#include <QObject>
#include <QTest>
#include <QTimer>

inline bool LetTimerTicksPass(int interval, int ticks)
{
    QTimer reference;
    int fired = 0;
    QObject::connect(&reference, &QTimer::timeout, [&fired] { ++fired; });
    reference.start(interval);
    return QTest::qWaitFor([&fired, ticks] { return fired >= ticks; }, 10000);
}
