#pragma once

#include "control.h"

#include <string>

// A push button; the caption is 8-bit text in the button's font's character set.
class TButton : public TControl {
public:
    explicit TButton(TForm* owner);
    void SetCaption(const std::string& caption);
    void Click();  // as a click by the user
    TNotifyEvent OnClick;

protected:
    void FontChanged() override;

private:
    std::string caption_;
};

enum class TSpeedGlyph { None, OpenFolder, Diskette };

// A button that takes no focus, with a small picture above its caption, raised at rest and sunken
// while pressed.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TForm* owner);
    void SetCaption(const std::string& caption);
    void SetGlyph(TSpeedGlyph glyph);
    void Click();
    TNotifyEvent OnClick;

protected:
    void FontChanged() override;

private:
    std::string caption_;
};
