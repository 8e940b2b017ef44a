#pragma once

#include "control.h"

// A number edit with arrows. Value is clamped to MinValue..MaxValue when set and when the control loses
// the focus; the text is read by the program's integer grammar (common/integer_text.h), and a text that is
// no number reads as MinValue.
class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TForm* owner);
    void SetMinValue(int min);
    void SetMaxValue(int max);
    int Value() const;
    void SetValue(int value);
};
