#pragma once

#include "control.h"

#include <string>
#include <vector>

// A list of items with a tick each. Replacing an item's text keeps its tick and the selected item.
class TCheckListBox : public TControl {
public:
    explicit TCheckListBox(TForm* owner);
    void SetItems(const std::vector<std::string>& items);  // 8-bit texts, all unticked
    int Count() const;
    std::string Item(int index) const;
    void SetItem(int index, const std::string& text);
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    int ItemIndex() const;  // the selected item, -1 for none
    void SetItemHeight(int height);
};
