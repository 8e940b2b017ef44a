#pragma once

#include "events.h"

#include <memory>

class QTimer;

// A repeating timer; OnTimer runs through the dispatcher while Enabled.
class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    int Interval() const;
    void SetInterval(int milliseconds);

    TNotifyEvent OnTimer;

private:
    std::unique_ptr<QTimer> timer_;
    bool enabled_ = false;
};
