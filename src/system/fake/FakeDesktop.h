#pragma once

#include <set>
#include <vector>

#include "system/Desktop.h"

namespace sys {

class FakeDesktop : public Desktop {
public:
    WindowId DesktopWindow() override { return DesktopId; }
    int PrimaryScreenWidth() override { return ScreenWidth; }
    int PrimaryScreenHeight() override { return ScreenHeight; }
    bool IsWindowVisible(WindowId window) override { return VisibleWindows.contains(window); }
    void HideWindow(WindowId window) override {
        VisibleWindows.erase(window);
        Hidden.push_back(window);
    }

    WindowId DesktopId = 0x10010;
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
    std::set<WindowId> VisibleWindows;
    std::vector<WindowId> Hidden;
};

} // namespace sys
