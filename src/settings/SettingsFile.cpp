#include "settings/SettingsFile.h"

#include "settings/SettingsCodec.h"

namespace settings {

std::wstring SettingsFilePath(const std::wstring& settingsFolder) {
    return settingsFolder + L"power.ini";
}

void LoadSettings(sys::FileSystem& files, const std::wstring& settingsFolder, Settings& settings) {
    const std::wstring path = SettingsFilePath(settingsFolder);
    if (!files.FileExists(path)) {
        return;
    }
    auto file = files.OpenReadWrite(path);
    if (file->Size() == SettingsFileSize) {
        SettingsBytes bytes;
        file->Read(bytes);
        settings = DecodeSettings(bytes);
    }
    file->Close();
}

void SaveSettings(sys::FileSystem& files, const std::wstring& settingsFolder,
                  const Settings& settings) {
    files.ReplaceContents(SettingsFilePath(settingsFolder), EncodeSettings(settings));
}

} // namespace settings
