#include "platform/combo_box.h"

#include "platform/application.h"
#include "platform/charset_qt.h"
#include "platform/item_height_delegate_qt.h"

#include <QComboBox>

namespace {

QComboBox* Combo(const TComboBox* box)
{
    return static_cast<QComboBox*>(box->Widget());
}

} // namespace

TComboBox::TComboBox(TForm* owner) : TControl(owner, new QComboBox)
{
    QComboBox* combo = Combo(this);
    combo->setEditable(false);
    // Only the user's pick is a change; setting the index from the program is not.
    QObject::connect(combo, &QComboBox::activated, [this] {
        if (OnChange)
            Dispatch([this] { OnChange(this); });
    });
}

void TComboBox::SetItems(const std::vector<std::string>& items)
{
    QComboBox* combo = Combo(this);
    combo->clear();
    for (const std::string& item : items)
        combo->addItem(CodesToQString(item, Font().Charset));
    combo->setCurrentIndex(-1);
}

int TComboBox::ItemCount() const
{
    return Combo(this)->count();
}

int TComboBox::ItemIndex() const
{
    return Combo(this)->currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    QComboBox* combo = Combo(this);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void TComboBox::SetItemHeight(int height)
{
    QComboBox* combo = Combo(this);
    combo->setItemDelegate(new ItemHeightDelegate(height, combo));
}
