#include "system/win32/Win32Keyboard.h"

#include <windows.h>

namespace sys {

void Win32Keyboard::PressVolumeMuteKey() {
    // The release too: a key left down stays held in the system's key state.
    ::keybd_event(VK_VOLUME_MUTE, 0, 0, 0);
    ::keybd_event(VK_VOLUME_MUTE, 0, KEYEVENTF_KEYUP, 0);
}

} // namespace sys
