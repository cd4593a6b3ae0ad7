#pragma once

#include <string>

#include "toolkit/Component.h"

namespace toolkit {

// One command of a pop-up menu. A disabled item is shown greyed and cannot be chosen.
class MenuItem : public Component {
public:
    explicit MenuItem(std::wstring caption) : Caption(std::move(caption)) {}

    std::wstring Caption;
    bool Enabled = true;
    NotifyEvent OnClick;
};

} // namespace toolkit
