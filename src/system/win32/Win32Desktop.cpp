#include "system/win32/Win32Desktop.h"

#include <windows.h>

namespace sys {

namespace {

ScreenRect RectOf(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<Monitor>*>(list)->push_back(
            {RectOf(info.rcMonitor), RectOf(info.rcWork),
             (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}

} // namespace

WindowId Win32Desktop::DesktopWindow() {
    return reinterpret_cast<WindowId>(::GetDesktopWindow());
}

std::vector<Monitor> Win32Desktop::Monitors() {
    std::vector<Monitor> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) { // the primary screen as the older calls know it
        const ScreenRect screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN),
                                ::GetSystemMetrics(SM_CYSCREEN)};
        RECT work = {screen.Left, screen.Top, screen.Right, screen.Bottom};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        monitors.push_back({screen, RectOf(work), true});
    }
    return monitors;
}

bool Win32Desktop::IsWindowVisible(WindowId window) {
    return ::IsWindowVisible(reinterpret_cast<HWND>(window));
}

void Win32Desktop::HideWindow(WindowId window) {
    ::ShowWindow(reinterpret_cast<HWND>(window), SW_HIDE);
}

} // namespace sys
