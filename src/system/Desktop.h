#pragma once

#include "base/WindowId.h"

namespace sys {

// The desktop the program's windows live on.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual WindowId DesktopWindow() = 0;
    virtual int PrimaryScreenWidth() = 0;
    virtual int PrimaryScreenHeight() = 0;
    virtual bool IsWindowVisible(WindowId window) = 0;
    virtual void HideWindow(WindowId window) = 0;
};

} // namespace sys
