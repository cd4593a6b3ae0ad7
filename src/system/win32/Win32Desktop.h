#pragma once

#include "system/Desktop.h"

namespace sys {

class Win32Desktop : public Desktop {
public:
    WindowId DesktopWindow() override;
    std::vector<Monitor> Monitors() override;
    bool IsWindowVisible(WindowId window) override;
    void HideWindow(WindowId window) override;
};

} // namespace sys
