#include "toolkit/ComboBox.h"

namespace toolkit {

ComboBox::ComboBox() : ChildControl(ChildKind::DropDownList) {}

void ComboBox::ClearItems() {
    items_.clear();
    itemIndex_ = -1;
    if (Native()) {
        Native()->ClearItems();
    }
}

void ComboBox::AddItem(const std::wstring& text) {
    items_.push_back(text);
    if (Native()) {
        Native()->AddItem(text);
    }
}

int ComboBox::ItemIndex() const {
    return Native() ? Native()->ItemIndex() : itemIndex_;
}

// The same selection again is left alone: the system's list would draw itself anew.
void ComboBox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < ItemCount() ? index : -1;
    if (Native() && Native()->ItemIndex() != itemIndex_) {
        Native()->SetItemIndex(itemIndex_);
    }
}

void ComboBox::Created() {
    for (const std::wstring& item : items_) {
        Native()->AddItem(item);
    }
    Native()->SetItemIndex(itemIndex_);
}

void ComboBox::ItemPicked() {
    if (OnChange) {
        Fire([&] { OnChange(*this); });
    }
}

void ComboBox::ListOpened() {
    if (OnListOpened) {
        Fire([&] { OnListOpened(*this); });
    }
}

void ComboBox::ListClosed() {
    if (OnListClosed) {
        Fire([&] { OnListClosed(*this); });
    }
}

} // namespace toolkit
