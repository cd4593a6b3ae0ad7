// Does what the shell does when the user goes to the program's notification
// icon with the keyboard (Win+B, the arrows) and presses Enter: the icon's
// window gets NIN_KEYSELECT, as the version-4 protocol sends it.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain() {
    // The tray icon's hidden window: its class, callback message and icon id.
    constexpr UINT CallbackMessage = WM_APP + 2;
    constexpr UINT IconId = 1;
    constexpr UINT KeySelect = WM_USER + 1; // NIN_KEYSELECT
    HWND icon = ::FindWindowW(L"OrvalisTrayIcon", nullptr);
    if (!icon) {
        std::fwprintf(stderr, L"no tray icon window\n");
        return 1;
    }
    ::SendMessageW(icon, CallbackMessage, 0, MAKELPARAM(KeySelect, IconId));
    return 0;
}
