// Reads the first combo box of a program window from another process, as any
// program may: read_combo_box TITLE prints one item a line, the selected one
// marked with a leading "*", as UTF-8.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Print(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                             nullptr, nullptr);
    std::string bytes(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), length, nullptr,
                          nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fwprintf(stderr, L"usage: read_combo_box TITLE\n");
        return 2;
    }
    HWND window = ::FindWindowW(L"OrvalisForm", argv[1]);
    HWND list = window ? ::FindWindowExW(window, nullptr, L"ComboBox", nullptr) : nullptr;
    if (!list) {
        std::fwprintf(stderr, L"no combo box in \"%ls\"\n", argv[1]);
        return 1;
    }
    const LRESULT count = ::SendMessageW(list, CB_GETCOUNT, 0, 0);
    const LRESULT selected = ::SendMessageW(list, CB_GETCURSEL, 0, 0);
    for (LRESULT item = 0; item < count; ++item) {
        const LRESULT length = ::SendMessageW(list, CB_GETLBTEXTLEN, WPARAM(item), 0);
        std::wstring text(std::size_t(length < 0 ? 0 : length) + 1, L'\0');
        ::SendMessageW(list, CB_GETLBTEXT, WPARAM(item), LPARAM(text.data()));
        text.resize(std::wcslen(text.c_str()));
        Print((item == selected ? L"*" : L"") + text + L"\n");
    }
    return 0;
}
