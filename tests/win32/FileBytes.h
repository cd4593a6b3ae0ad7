#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/ScopedHandles.h"

// Whole files as bytes, for the tests and the helper programs they run.

// Empty when the file cannot be read.
inline std::string ReadFileBytes(const std::wstring& path) {
    win32::ScopedFile file(::CreateFileW(path.c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string bytes;
    if (!file.valid()) {
        return bytes;
    }
    char buffer[65536];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        bytes.append(buffer, read);
    }
    return bytes;
}

// Creates or replaces the file; true when every byte was written.
inline bool WriteFileBytes(const std::wstring& path, std::string_view bytes) {
    win32::ScopedFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file.valid() &&
           ::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}
