#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/MenuItem.h"

namespace toolkit {

// A flat pop-up menu: items in order, no separators or sub-menus.
class PopupMenu : public Component {
public:
    MenuItem& Add(const std::wstring& caption) {
        items_.push_back(std::make_unique<MenuItem>(caption));
        return *items_.back();
    }
    int Count() const { return int(items_.size()); }
    MenuItem& Items(int index) const { return *items_.at(index); }

private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace toolkit
