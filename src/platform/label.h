#pragma once

#include "control.h"

#include <string>

enum TAlignment { taLeftJustify, taCenter };

// A text label: transparent, fixed size, the caption drawn in the label's font and character set.
class TLabel : public TControl {
public:
    explicit TLabel(TForm* owner);
    // 8-bit caption; it ends at a character of code 0.
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetAlignment(TAlignment alignment);
    void SetLayoutCenter(bool centred);  // centred up-down too
    // The label grows to fit its caption in its font, never below the size it was given.
    void SetAutoSize(bool autoSize);

protected:
    void FontChanged() override;

private:
    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool layoutCenter_ = false;
    bool autoSize_ = false;
    void apply();
};
