// Reads a window's accessible children from another process, as a screen
// reader does: read_accessible TITLE lists "id role state name" lines;
// read_accessible TITLE press ID runs the child's default action.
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

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 4) {
        std::fwprintf(stderr, L"usage: read_accessible TITLE [press ID]\n");
        return 2;
    }
    ::CoInitialize(nullptr);
    HWND window = ::FindWindowW(L"OrvalisForm", argv[1]);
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
            accessible->get_accName(Child(id), &name);
            accessible->get_accRole(Child(id), &role);
            accessible->get_accState(Child(id), &state);
            std::wprintf(L"%ld %ld 0x%lx %ls\n", id, role.lVal, state.lVal, name ? name : L"");
            ::SysFreeString(name);
        }
    }
    accessible->Release();
    ::CoUninitialize();
    return result;
}
