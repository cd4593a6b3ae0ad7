#include "system/win32/Win32Shell.h"

#include <windows.h>

#include <shellapi.h>

namespace sys {

void Win32Shell::Open(WindowId owner, const std::wstring& address) {
    ::ShellExecuteW(reinterpret_cast<HWND>(owner), nullptr, address.c_str(), nullptr, nullptr,
                    SW_SHOWNORMAL);
}

} // namespace sys
