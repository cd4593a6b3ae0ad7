#pragma once

#include <map>
#include <set>
#include <vector>

#include "system/FileSystem.h"

namespace sys {

// Files and folders in memory. Paths are compared as they are written.
class FakeFileSystem : public FileSystem {
public:
    bool DirectoryExists(const std::wstring& path) override;
    bool FileExists(const std::wstring& path) override;
    bool MakeDirectory(const std::wstring& path) override;
    bool RemoveFile(const std::wstring& path) override;
    std::unique_ptr<OpenFile> OpenReadWrite(const std::wstring& path) override;
    void ReplaceContents(const std::wstring& path, std::span<const std::uint8_t> bytes) override;

    std::set<std::wstring> Directories;
    std::map<std::wstring, std::vector<std::uint8_t>> Files;
    std::set<std::wstring> Locked; // held by another process without sharing
    bool FailWrites = false;       // the disk refuses new data
    std::vector<std::wstring> CreatedDirectories;
    int Writes = 0;                         // whole files written
    std::vector<std::wstring> RemovedFiles; // every deletion asked for
};

} // namespace sys
