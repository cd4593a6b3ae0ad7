#include "settings/SettingsFolders.h"

#include "base/ProgramInfo.h"

namespace settings {

namespace {

void EnsureDirectory(sys::FileSystem& files, const std::wstring& path) {
    if (!files.DirectoryExists(path)) {
        files.MakeDirectory(path);
    }
}

} // namespace

bool PrepareSettingsFolder(sys::ShellFolders& folders, sys::FileSystem& files,
                           const std::wstring& appName, std::wstring& settingsFolder) {
    const auto documents = folders.SpecialFolderPath(sys::UserFolder::Documents, false);
    settingsFolder = documents.value_or(L"");
    if (!documents) {
        return false;
    }
    if (settingsFolder.empty() || settingsFolder.back() != L'\\') {
        settingsFolder += L'\\';
    }
    settingsFolder += ProgramMaker;
    EnsureDirectory(files, settingsFolder);
    settingsFolder += L'\\' + appName;
    EnsureDirectory(files, settingsFolder);
    settingsFolder += L'\\';
    return true;
}

std::wstring GetSpecialFolder(sys::ShellFolders& folders, sys::UserFolder folder, bool create) {
    return folders.SpecialFolderPath(folder, create).value_or(L"");
}

} // namespace settings
