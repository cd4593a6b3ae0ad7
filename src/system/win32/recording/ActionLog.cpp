#include "system/win32/recording/ActionLog.h"

#include <windows.h>

#include <string>

#include "win32/ScopedHandles.h"

namespace sys {

namespace {

std::wstring LogPath() {
    wchar_t named[MAX_PATH + 1] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"ORVALIS_ACTION_LOG", named, MAX_PATH + 1);
    if (length > 0 && length <= MAX_PATH) {
        return std::wstring(named, length);
    }
    wchar_t exe[MAX_PATH + 1] = {};
    const DWORD exeLength = ::GetModuleFileNameW(nullptr, exe, MAX_PATH + 1);
    const std::wstring exePath(exe, exeLength);
    return exePath.substr(0, exePath.find_last_of(L'\\') + 1) + L"actions.log";
}

std::string Utf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(std::size_t(size > 0 ? size : 0), '\0');
    if (size > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size,
                              nullptr, nullptr);
    }
    return bytes;
}

} // namespace

void AppendAction(const std::wstring& line) {
    win32::ScopedFile file(::CreateFileW(LogPath().c_str(), FILE_APPEND_DATA,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return;
    }
    const std::string bytes = Utf8(line) + "\n";
    DWORD written = 0;
    ::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

} // namespace sys
