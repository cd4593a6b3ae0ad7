// Reads a window's accessible children from another process, as a screen
// reader does: read_accessible TITLE lists "id role state name" lines, in UTF-8;
// read_accessible TITLE press ID runs the child's default action. A TITLE of
// "!NAME" is the program's window that is not titled NAME (the settings window,
// whatever its title reads in the user's language).
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>

namespace {

// Spelled out, as the program does.
constexpr IID AccessibleInterfaceId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

VARIANT Child(long id) {
    VARIANT child;
    ::VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The text as UTF-8, whatever the console's code page.
void PrintUtf8(const wchar_t* text) {
    char bytes[4096];
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    std::fwrite(bytes, 1, length > 0 ? length - 1 : 0, stdout);
}

HWND FindProgramWindow(const wchar_t* title) {
    if (title[0] != L'!') {
        return ::FindWindowW(L"OrvalisForm", title);
    }
    for (HWND window = ::FindWindowExW(nullptr, nullptr, L"OrvalisForm", nullptr); window;
         window = ::FindWindowExW(nullptr, window, L"OrvalisForm", nullptr)) {
        wchar_t text[256] = L"";
        ::GetWindowTextW(window, text, 256);
        if (std::wcscmp(text, title + 1) != 0) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 4) {
        std::fwprintf(stderr, L"usage: read_accessible TITLE [press ID]\n");
        return 2;
    }
    ::CoInitialize(nullptr);
    HWND window = FindProgramWindow(argv[1]);
    IAccessible* accessible = nullptr;
    if (!window ||
        FAILED(::AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), AccessibleInterfaceId,
                                            reinterpret_cast<void**>(&accessible)))) {
        std::fwprintf(stderr, L"no accessible object for \"%ls\"\n", argv[1]);
        return 1;
    }
    int result = 0;
    if (argc == 4) {
        const HRESULT done =
            accessible->accDoDefaultAction(Child(std::wcstol(argv[3], nullptr, 10)));
        std::wprintf(L"press: 0x%08lx\n", static_cast<unsigned long>(done));
        result = SUCCEEDED(done) ? 0 : 1;
    } else {
        LONG count = 0;
        accessible->get_accChildCount(&count);
        for (long id = 1; id <= count; ++id) {
            BSTR name = nullptr;
            VARIANT role;
            VARIANT state;
            ::VariantInit(&role);
            ::VariantInit(&state);
            BSTR description = nullptr;
            accessible->get_accName(Child(id), &name);
            accessible->get_accRole(Child(id), &role);
            accessible->get_accState(Child(id), &state);
            accessible->get_accDescription(Child(id), &description);
            std::printf("%ld %ld 0x%lx ", id, role.lVal, state.lVal);
            PrintUtf8(name ? name : L"");
            if (description && *description) {
                std::printf("\t");
                PrintUtf8(description);
            }
            std::printf("\n");
            ::SysFreeString(name);
            ::SysFreeString(description);
        }
    }
    accessible->Release();
    ::CoUninitialize();
    return result;
}
