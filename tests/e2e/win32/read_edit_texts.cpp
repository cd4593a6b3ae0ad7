// Reads the edit fields of a program window from another process, as any
// program may: read_edit_texts TITLE prints each field's text, one a line, in
// the fields' order of creation, as UTF-8.
#include <windows.h>

#include <cstdio>
#include <string>

#include "PrintUtf8.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fwprintf(stderr, L"usage: read_edit_texts TITLE\n");
        return 2;
    }
    HWND window = ::FindWindowW(L"OrvalisForm", argv[1]);
    if (!window) {
        std::fwprintf(stderr, L"no window \"%ls\"\n", argv[1]);
        return 1;
    }
    for (HWND field = ::FindWindowExW(window, nullptr, L"Edit", nullptr); field;
         field = ::FindWindowExW(window, field, L"Edit", nullptr)) {
        const LRESULT length = ::SendMessageW(field, WM_GETTEXTLENGTH, 0, 0);
        std::wstring text(std::size_t(length < 0 ? 0 : length) + 1, L'\0');
        const LRESULT got =
            ::SendMessageW(field, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()));
        text.resize(std::size_t(got < 0 ? 0 : got));
        PrintUtf8(text + L"\n");
    }
    return 0;
}
