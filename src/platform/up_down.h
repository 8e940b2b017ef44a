#pragma once

#include "control.h"

// A vertical pair of arrows with a position in Min..Max and no wrap-around. OnClick fires with btNext
// (upper arrow) or btPrev (lower arrow) only when the position moved; setting Position fires nothing.
class TUpDown : public TControl {
public:
    explicit TUpDown(TForm* owner);
    void SetMin(int min);
    void SetMax(int max);
    int Position() const { return position_; }
    void SetPosition(int position);

    TUDClickEvent OnClick;

private:
    friend class UpDownWidget;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    void step(TUDBtnType direction);
};
