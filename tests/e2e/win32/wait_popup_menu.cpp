// Waits, from another process, for a pop-up menu to be on the screen or gone:
// wait_popup_menu shown|gone ends with 0 once it is, 1 after ten seconds. A
// pop-up menu is a visible top-level window of the system's menu class.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

bool PopupMenuShown() {
    for (HWND window = ::FindWindowExW(nullptr, nullptr, L"#32768", nullptr); window;
         window = ::FindWindowExW(nullptr, window, L"#32768", nullptr)) {
        if (::IsWindowVisible(window)) {
            return true;
        }
    }
    return false;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 || (std::wcscmp(argv[1], L"shown") != 0 && std::wcscmp(argv[1], L"gone") != 0)) {
        std::fwprintf(stderr, L"usage: wait_popup_menu shown|gone\n");
        return 2;
    }
    const bool shown = std::wcscmp(argv[1], L"shown") == 0;
    for (int step = 0; step < 200; ++step) {
        if (PopupMenuShown() == shown) {
            return 0;
        }
        ::Sleep(50);
    }
    std::fwprintf(stderr, shown ? L"no pop-up menu shown within 10 s\n"
                                : L"a pop-up menu still shown after 10 s\n");
    return 1;
}
