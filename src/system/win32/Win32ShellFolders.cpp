#include "system/win32/Win32ShellFolders.h"

#include <windows.h>

#include <shlobj.h>

namespace sys {

std::optional<std::wstring> Win32ShellFolders::SpecialFolderPath(int csidl, bool create) {
    wchar_t buffer[MAX_PATH + 1] = {};
    if (!::SHGetSpecialFolderPathW(nullptr, buffer, csidl, create ? TRUE : FALSE)) {
        return std::nullopt;
    }
    return std::wstring(buffer);
}

} // namespace sys
