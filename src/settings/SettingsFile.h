#pragma once

#include <string>

#include "settings/Settings.h"
#include "system/FileSystem.h"

namespace settings {

// The settings file: "power.ini" in the settings folder.
std::wstring SettingsFilePath(const std::wstring& settingsFolder);

// Reads a valid (exactly 21-byte) settings file into `settings`; a missing or
// other-sized file leaves it as it is. Throws sys::IoError when the file is
// there but cannot be opened or read.
void LoadSettings(sys::FileSystem& files, const std::wstring& settingsFolder, Settings& settings);

// Writes `settings` to the settings file, replacing it whole or not at all.
// Throws sys::IoError.
void SaveSettings(sys::FileSystem& files, const std::wstring& settingsFolder,
                  const Settings& settings);

} // namespace settings
