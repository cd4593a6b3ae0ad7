#pragma once

#include "system/FileSystem.h"

namespace sys {

class Win32FileSystem : public FileSystem {
public:
    bool DirectoryExists(const std::wstring& path) override;
    bool FileExists(const std::wstring& path) override;
    bool MakeDirectory(const std::wstring& path) override;
    bool RemoveFile(const std::wstring& path) override;
    std::unique_ptr<OpenFile> OpenReadWrite(const std::wstring& path) override;
    void ReplaceContents(const std::wstring& path, std::span<const std::uint8_t> bytes) override;
};

} // namespace sys
