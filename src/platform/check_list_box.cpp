#include "platform/check_list_box.h"

#include "platform/charset_qt.h"
#include "platform/item_height_delegate_qt.h"

#include <QListWidget>

namespace {

QListWidget* List(const TCheckListBox* box)
{
    return static_cast<QListWidget*>(box->Widget());
}

} // namespace

TCheckListBox::TCheckListBox(TForm* owner) : TControl(owner, new QListWidget)
{
    QListWidget* list = List(this);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A list box scrolls up and down only; a line too long for it is cut at its edge.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    // Every item has the same height: a changed text then needs no new layout of the whole list.
    list->setUniformItemSizes(true);
}

void TCheckListBox::SetItems(const std::vector<std::string>& items)
{
    QListWidget* list = List(this);
    list->clear();
    for (const std::string& text : items) {
        auto* item = new QListWidgetItem(CodesToQString(text, Font().Charset), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

int TCheckListBox::Count() const
{
    return List(this)->count();
}

std::string TCheckListBox::Item(int index) const
{
    const QListWidgetItem* item = List(this)->item(index);
    return item ? QStringToCodes(item->text()) : std::string();
}

void TCheckListBox::SetItem(int index, const std::string& text)
{
    // Only the text changes: the item keeps its tick and the selection stays where it is.
    if (QListWidgetItem* item = List(this)->item(index))
        item->setText(CodesToQString(text, Font().Charset));
}

bool TCheckListBox::Checked(int index) const
{
    const QListWidgetItem* item = List(this)->item(index);
    return item && item->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    if (QListWidgetItem* item = List(this)->item(index))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int TCheckListBox::ItemIndex() const
{
    return List(this)->currentRow();
}

void TCheckListBox::SetItemHeight(int height)
{
    QListWidget* list = List(this);
    list->setItemDelegate(new ItemHeightDelegate(height, list));
}
