#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Platform.h"

namespace toolkit {

// A flat pop-up menu: items in order, no separators or sub-menus.
class PopupMenu : public Component {
public:
    MenuItem& Add(const std::wstring& caption) {
        items_.push_back(std::make_unique<MenuItem>(caption));
        return *items_.back();
    }
    void Clear() { items_.clear(); }
    int Count() const { return int(items_.size()); }
    MenuItem& Items(int index) const { return *items_.at(index); }
    // The entries as a native menu shows them.
    std::vector<MenuEntry> Entries() const {
        std::vector<MenuEntry> entries;
        for (const auto& item : items_) {
            entries.push_back({item->Caption, item->Enabled});
        }
        return entries;
    }

    // The menu opened by a form closed, before the chosen item's OnClick.
    NotifyEvent OnClose;

private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace toolkit
