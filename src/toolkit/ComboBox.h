#pragma once

#include <string>
#include <vector>

#include "toolkit/ChildControl.h"

namespace toolkit {

// The system's pick-only drop-down list. OnChange runs only when the user picks
// an item, never for the program's own changes of the items or the selection.
class ComboBox : public ChildControl {
public:
    ComboBox();

    void ClearItems();
    void AddItem(const std::wstring& text);
    int ItemCount() const { return int(items_.size()); }
    const std::wstring& Item(int index) const { return items_.at(index); }
    int ItemIndex() const; // -1: none selected
    void SetItemIndex(int index);

    NotifyEvent OnChange;
    // The list lies outside the form while it is open.
    NotifyEvent OnListOpened;
    NotifyEvent OnListClosed;

protected:
    void ItemPicked() override;
    void ListOpened() override;
    void ListClosed() override;
    void Created() override;

private:
    std::vector<std::wstring> items_;
    int itemIndex_ = -1; // until the child window exists
};

} // namespace toolkit
