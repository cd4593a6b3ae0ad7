#include "system/win32/Win32Desktop.h"

#include <windows.h>

namespace sys {

WindowId Win32Desktop::DesktopWindow() {
    return reinterpret_cast<WindowId>(::GetDesktopWindow());
}

int Win32Desktop::PrimaryScreenWidth() {
    return ::GetSystemMetrics(SM_CXSCREEN);
}

int Win32Desktop::PrimaryScreenHeight() {
    return ::GetSystemMetrics(SM_CYSCREEN);
}

bool Win32Desktop::IsWindowVisible(WindowId window) {
    return ::IsWindowVisible(reinterpret_cast<HWND>(window));
}

void Win32Desktop::HideWindow(WindowId window) {
    ::ShowWindow(reinterpret_cast<HWND>(window), SW_HIDE);
}

} // namespace sys
