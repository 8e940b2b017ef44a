#pragma once

#include "common/color.h"
#include "control.h"

// A rectangle with a fill and a 1-pixel outline; takes no input (mouse rests show its hint).
class TShape : public TControl {
public:
    explicit TShape(TForm* owner);
    void SetBrushColor(TColor color);
    void SetPenColor(TColor color);
};
