// Reads the first combo box of a program window from another process, as any
// program may: read_combo_box TITLE prints one item a line, the selected one
// marked with a leading "*", as UTF-8.
#include <windows.h>

#include <cstdio>
#include <string>

#include "PrintUtf8.h"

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
        PrintUtf8((item == selected ? L"*" : L"") + text + L"\n");
    }
    return 0;
}
