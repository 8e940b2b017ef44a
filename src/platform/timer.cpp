/*
 * Drives OnTimer from a repeating QTimer; enabled_ keeps what the program asked for, while the
 * QTimer runs only with an interval above zero.
 */
#include "platform/timer.h"

#include "platform/application.h"

#include <QTimer>

TTimer::TTimer() : timer_(std::make_unique<QTimer>())
{
    timer_->setInterval(1000);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (OnTimer)
            Dispatch([this] { OnTimer(this); });
    });
}

TTimer::~TTimer() = default;

bool TTimer::Enabled() const
{
    return enabled_;
}

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    // Starting a running QTimer restarts its count, so enabling it again postpones the next tick.
    if (enabled_ && timer_->interval() > 0)
        timer_->start();
    else
        timer_->stop();
}

int TTimer::Interval() const
{
    return timer_->interval();
}

void TTimer::SetInterval(int milliseconds)
{
    timer_->setInterval(milliseconds);
    SetEnabled(enabled_);  // a new interval starts counting afresh
}
