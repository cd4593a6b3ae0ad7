// Tells the toolbar that the machine has resumed, with the power broadcasts
// Windows sends then: send_resume person gives the automatic resume and then
// the person's; send_resume automatic gives the automatic one alone, as when a
// timer woke the machine. Each is handled before the next is sent.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    const bool person = argc == 2 && std::wcscmp(argv[1], L"person") == 0;
    if (argc != 2 || (!person && std::wcscmp(argv[1], L"automatic") != 0)) {
        std::fwprintf(stderr, L"usage: send_resume person|automatic\n");
        return 2;
    }
    HWND toolbar = ::FindWindowW(L"OrvalisForm", L"Orvalis");
    if (!toolbar) {
        std::fwprintf(stderr, L"no toolbar window\n");
        return 1;
    }
    ::SendMessageW(toolbar, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    if (person) {
        ::SendMessageW(toolbar, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    }
    return 0;
}
