#pragma once

#include <string>

#include "system/FileSystem.h"
#include "system/ShellFolders.h"

namespace settings {

// Finds the Documents folder, makes Documents\<maker>\<appName>\ if needed and
// sets SettingsFolder to it (ending in a backslash). False only when there is
// no Documents folder; a folder that cannot be made is noticed on saving.
bool PrepareSettingsFolder(sys::ShellFolders& folders, sys::FileSystem& files,
                           const std::wstring& appName, std::wstring& settingsFolder);

// A shell special folder's path, empty when the shell does not know it.
std::wstring GetSpecialFolder(sys::ShellFolders& folders, sys::UserFolder folder, bool create);

} // namespace settings
