#pragma once

#include "control.h"

#include <string>
#include <vector>

// A read-only multi-line text with a horizontal scroll bar only; long lines are not wrapped.
class TMemo : public TControl {
public:
    explicit TMemo(TForm* owner);
    void Clear();
    void Add(const std::string& line);  // 8-bit
    std::vector<std::string> Lines() const;
};
