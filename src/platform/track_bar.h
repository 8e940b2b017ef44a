#pragma once

#include "control.h"

// A horizontal track bar. Position is clamped to Min..Max; OnChange fires on every move by the user
// (drag, arrow keys by LineSize, page keys and channel clicks by PageSize, Home, End) and whenever
// Position is set to a different value, never when set to the value it holds. A key that delivers
// a character raises OnKeyPress with its 8-bit code; keys that deliver none move the bar.
class TTrackBar : public TControl {
public:
    explicit TTrackBar(TForm* owner);
    void SetMin(int min);
    void SetMax(int max);
    int Position() const;
    void SetPosition(int position);
    void SetLineSize(int size);
    void SetPageSize(int size);
    void SetFrequency(int frequency);  // a tick mark every `frequency` positions, below the channel
    void SetThumbLength(int length);

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

private:
    void setRange(int min, int max);
};
