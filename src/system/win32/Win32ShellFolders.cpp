#include "system/win32/Win32ShellFolders.h"

#include <windows.h>

#include <shlobj.h>

namespace sys {

std::optional<std::wstring> Win32ShellFolders::SpecialFolderPath(UserFolder folder, bool create) {
    const int csidl = folder == UserFolder::Documents ? CSIDL_PERSONAL : CSIDL_STARTUP;
    wchar_t buffer[MAX_PATH + 1] = {};
    if (!::SHGetSpecialFolderPathW(nullptr, buffer, csidl, create ? TRUE : FALSE)) {
        return std::nullopt;
    }
    return std::wstring(buffer);
}

} // namespace sys
