#pragma once

#include "control.h"

#include <string>

// A one-line text edit. OnChange fires at every change of the text, typed or set, and never when the
// text set is the text it holds. Characters outside the 8-bit code page cannot be typed.
class TEdit : public TControl {
public:
    explicit TEdit(TForm* owner);
    std::string Text() const;  // 8-bit
    void SetText(const std::string& text);

    TNotifyEvent OnChange;
};
