#pragma once

#include <string>

#include "system/FileSystem.h"
#include "system/ShellLinks.h"

namespace session {

// The shortcut in the user's Startup folder that starts the program at logon.
inline constexpr wchar_t StartupShortcutName[] = L"Orvalis.lnk";

// Creates or overwrites the shortcut: target the executable, working directory
// its folder with a trailing backslash. Throws sys::ShellLinkError when the
// shell link object cannot be made. Does nothing without a Startup folder.
void CreateStartupShortcut(sys::ShellLinks& links, const std::wstring& startupFolder,
                           const std::wstring& exePath);

// Deletes the shortcut if there is one; a failed deletion leaves it.
void RemoveStartupShortcut(sys::FileSystem& files, const std::wstring& startupFolder);

} // namespace session
