#include "system/win32/Win32HotKeys.h"

#include <windows.h>

namespace sys {

namespace {

UINT VirtualKey(Key key) {
    switch (key) {
    case Key::F5:
        return VK_F5;
    }
    return 0;
}

} // namespace

bool Win32HotKeys::Register(WindowId window, int id, const HotKey& key) {
    const UINT modifiers = (key.Control ? MOD_CONTROL : 0) | (key.Alt ? MOD_ALT : 0);
    return ::RegisterHotKey(reinterpret_cast<HWND>(window), id, modifiers, VirtualKey(key.Key));
}

void Win32HotKeys::Unregister(WindowId window, int id) {
    ::UnregisterHotKey(reinterpret_cast<HWND>(window), id);
}

} // namespace sys
