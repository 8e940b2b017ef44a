#pragma once

#include "control.h"

#include <string>
#include <vector>

// A drop-down list the user can only pick from. Setting ItemIndex fires no OnChange and a value outside
// the items selects none (-1); the user's pick fires OnChange.
class TComboBox : public TControl {
public:
    explicit TComboBox(TForm* owner);
    void SetItems(const std::vector<std::string>& items);  // 8-bit texts
    int ItemCount() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetItemHeight(int height);

    TNotifyEvent OnChange;
};
