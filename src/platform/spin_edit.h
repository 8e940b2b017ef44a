#pragma once

#include "control.h"

// A number edit with arrows. Value is clamped to MinValue..MaxValue when set and when the control loses
// the focus; a text that is no number reads as MinValue.
class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TForm* owner);
    void SetMinValue(int min);
    void SetMaxValue(int max);
    int Value() const;
    void SetValue(int value);
};
