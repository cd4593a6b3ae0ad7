#pragma once

#include <string>

#include "base/Color.h"
#include "base/WindowId.h"

namespace toolkit {

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Bounds&) const = default;
};

// What a form's window is created with. A form fills in the usual values and a
// derived form may add to them before the window exists.
struct CreateParams {
    std::wstring Caption;
    toolkit::Bounds Bounds;
    ::Color Color = 0;
    bool ToolWindow = false; // no taskbar button, not in the Alt+Tab list
    bool TopMost = false;
    WindowId Owner = 0;
    bool SessionNotifications = false; // told of resume and unlock
};

} // namespace toolkit
