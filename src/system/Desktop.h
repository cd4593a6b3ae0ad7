#pragma once

#include <vector>

#include "base/WindowId.h"
#include "system/Monitor.h"

namespace sys {

// The desktop the program's windows live on.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual WindowId DesktopWindow() = 0;
    // Every monitor of the desktop as it is now; the primary one is always among them.
    virtual std::vector<Monitor> Monitors() = 0;
    virtual bool IsWindowVisible(WindowId window) = 0;
    virtual void HideWindow(WindowId window) = 0;
};

} // namespace sys
