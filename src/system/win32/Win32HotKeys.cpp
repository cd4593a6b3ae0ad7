#include "system/win32/Win32HotKeys.h"

#include <windows.h>

namespace sys {

bool Win32HotKeys::Register(WindowId window, int id, unsigned modifiers, unsigned key) {
    return ::RegisterHotKey(reinterpret_cast<HWND>(window), id, modifiers, key);
}

void Win32HotKeys::Unregister(WindowId window, int id) {
    ::UnregisterHotKey(reinterpret_cast<HWND>(window), id);
}

} // namespace sys
