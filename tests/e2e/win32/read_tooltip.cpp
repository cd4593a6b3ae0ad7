// Prints, from another process, the text of the tooltip on the screen: the
// shell's hint of the tray icon under the pointer. Ends with 1 when none is
// shown within ten seconds.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring ShownTooltip() {
    for (HWND window = ::FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr); window;
         window = ::FindWindowExW(nullptr, window, L"tooltips_class32", nullptr)) {
        wchar_t text[256] = {};
        if (::IsWindowVisible(window) && ::SendMessageW(window, WM_GETTEXT, std::size(text),
                                                        reinterpret_cast<LPARAM>(text)) > 0) {
            return text;
        }
    }
    return {};
}

} // namespace

int wmain() {
    for (int step = 0; step < 200; ++step) {
        if (const std::wstring text = ShownTooltip(); !text.empty()) {
            // UTF-8, each line as it is.
            char bytes[1024];
            const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()),
                                                     bytes, sizeof bytes, nullptr, nullptr);
            std::fwrite(bytes, 1, std::size_t(length), stdout);
            std::fputs("\n", stdout);
            return 0;
        }
        ::Sleep(50);
    }
    std::fwprintf(stderr, L"no tooltip shown within 10 s\n");
    return 1;
}
