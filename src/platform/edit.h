#pragma once

#include "control.h"

#include <string>

// A one-line text edit. OnChange fires at every change of the text, typed or set, and never when the
// text set is the text it holds. The text never holds a line break (a text pasted or set with one keeps
// its first line) nor Ctrl+Z (byte 26, which ends a text file); characters outside the 8-bit code page
// cannot be typed.
class TEdit : public TControl {
public:
    explicit TEdit(TForm* owner);
    std::string Text() const;  // 8-bit
    void SetText(const std::string& text);

    TNotifyEvent OnChange;
};
