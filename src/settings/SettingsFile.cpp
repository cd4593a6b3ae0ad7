#include "settings/SettingsFile.h"

#include "settings/SettingsCodec.h"

std::wstring SettingsFilePath(const std::wstring& SettingsFolder) {
    return SettingsFolder + L"power.ini";
}

void LoadSettings(sys::FileSystem& files, const std::wstring& SettingsFolder, TSettings& Settings) {
    const std::wstring path = SettingsFilePath(SettingsFolder);
    if (!files.FileExists(path)) {
        return;
    }
    auto file = files.OpenReadWrite(path);
    if (file->Size() == SettingsFileSize) {
        SettingsBytes bytes;
        file->Read(bytes);
        Settings = DecodeSettings(bytes);
    }
    file->Close();
}

void SaveSettings(sys::FileSystem& files, const std::wstring& SettingsFolder,
                  const TSettings& Settings) {
    files.ReplaceContents(SettingsFilePath(SettingsFolder), EncodeSettings(Settings));
}
