#include "system/win32/Win32OsVersion.h"

#include <windows.h>

namespace sys {

namespace {

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

int ReadOsVersionCode() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll")) {
        const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
            reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")));
        if (rtlGetVersion && rtlGetVersion(&info) == 0) {
            return static_cast<int>(info.dwMajorVersion * 10 + info.dwMinorVersion);
        }
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (::GetVersionExW(&info)) {
        return static_cast<int>(info.dwMajorVersion * 10 + info.dwMinorVersion);
    }
#pragma GCC diagnostic pop
    return 0;
}

} // namespace

Win32OsVersion::Win32OsVersion() : code_(ReadOsVersionCode()) {}

std::uint16_t Win32OsVersion::DisplayLanguage() {
    return ::GetUserDefaultUILanguage();
}

// A separator that cannot be read, or that is a digit, reads as the usual ":".
wchar_t Win32OsVersion::TimeSeparator() {
    wchar_t separator[4] = {};
    if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, separator, 4) == 0 ||
        separator[0] == L'\0' || (separator[0] >= L'0' && separator[0] <= L'9')) {
        return L':';
    }
    return separator[0];
}

} // namespace sys
