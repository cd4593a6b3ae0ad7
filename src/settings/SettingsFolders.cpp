#include "settings/SettingsFolders.h"

namespace {

void EnsureDirectory(sys::FileSystem& files, const std::wstring& path) {
    if (!files.DirectoryExists(path)) {
        files.MakeDirectory(path);
    }
}

} // namespace

bool PrepareSettingsFolder(sys::ShellFolders& folders, sys::FileSystem& files,
                           const std::wstring& AppName, std::wstring& SettingsFolder) {
    const auto documents = folders.SpecialFolderPath(sys::Csidl::Personal, false);
    SettingsFolder = documents.value_or(L"");
    if (!documents) {
        return false;
    }
    if (SettingsFolder.empty() || SettingsFolder.back() != L'\\') {
        SettingsFolder += L'\\';
    }
    SettingsFolder += L"Brenholt";
    EnsureDirectory(files, SettingsFolder);
    SettingsFolder += L'\\' + AppName;
    EnsureDirectory(files, SettingsFolder);
    SettingsFolder += L'\\';
    return true;
}

std::wstring GetSpecialFolder(sys::ShellFolders& folders, int csidl, bool create) {
    return folders.SpecialFolderPath(csidl, create).value_or(L"");
}
