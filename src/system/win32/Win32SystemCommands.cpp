#include "system/win32/Win32SystemCommands.h"

#include <windows.h>

namespace sys {

namespace {

constexpr LPARAM MonitorPowerOff = 2;

} // namespace

void Win32SystemCommands::StartScreenSaver(WindowId window) {
    ::DefWindowProcW(reinterpret_cast<HWND>(window), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
}

void Win32SystemCommands::TurnDisplayOff(WindowId window) {
    ::SendMessageW(reinterpret_cast<HWND>(window), WM_SYSCOMMAND, SC_MONITORPOWER, MonitorPowerOff);
}

// Resetting the display's idle timer turns it on; without ES_CONTINUOUS the
// display may go off again after the usual idle time.
void Win32SystemCommands::TurnDisplayOn() {
    ::SetThreadExecutionState(ES_DISPLAY_REQUIRED);
}

} // namespace sys
