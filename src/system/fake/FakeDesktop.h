#pragma once

#include <set>
#include <vector>

#include "system/Desktop.h"

namespace sys {

// One primary monitor of ScreenWidth x ScreenHeight with a taskbar of
// TaskbarHeight along its bottom, unless a test fills MonitorTable.
class FakeDesktop : public Desktop {
public:
    WindowId DesktopWindow() override { return DesktopId; }
    std::vector<Monitor> Monitors() override {
        if (!MonitorTable.empty()) {
            return MonitorTable;
        }
        const ScreenRect screen{0, 0, ScreenWidth, ScreenHeight};
        return {{screen, {0, 0, ScreenWidth, ScreenHeight - TaskbarHeight}, true}};
    }
    bool IsWindowVisible(WindowId window) override { return VisibleWindows.contains(window); }
    void HideWindow(WindowId window) override {
        VisibleWindows.erase(window);
        Hidden.push_back(window);
    }

    WindowId DesktopId = 0x10010;
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
    int TaskbarHeight = 40;
    std::vector<Monitor> MonitorTable;
    std::set<WindowId> VisibleWindows;
    std::vector<WindowId> Hidden;
};

} // namespace sys
