#include "session/StartupShortcut.h"

namespace session {

namespace {

std::wstring ShortcutPath(const std::wstring& startupFolder) {
    return startupFolder + L'\\' + StartupShortcutName;
}

} // namespace

// Without a Startup folder the path would be rooted at the current drive, so
// neither function touches anything then.

void CreateStartupShortcut(sys::ShellLinks& links, const std::wstring& startupFolder,
                           const std::wstring& exePath) {
    if (startupFolder.empty()) {
        return;
    }
    const std::wstring folder = exePath.substr(0, exePath.find_last_of(L'\\') + 1);
    links.SaveShortcut(ShortcutPath(startupFolder), exePath, folder);
}

void RemoveStartupShortcut(sys::FileSystem& files, const std::wstring& startupFolder) {
    if (startupFolder.empty()) {
        return;
    }
    const std::wstring path = ShortcutPath(startupFolder);
    if (files.FileExists(path)) {
        files.RemoveFile(path);
    }
}

} // namespace session
