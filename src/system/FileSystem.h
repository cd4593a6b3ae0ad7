#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace sys {

// A file opened for reading and writing; destroying it closes it.
class OpenFile {
public:
    virtual ~OpenFile() = default;
    virtual std::uint64_t Size() = 0;                      // throws IoError
    virtual void Read(std::span<std::uint8_t> buffer) = 0; // all of it, or throws IoError
    // Closes it now, so that a failure to close is seen. Throws IoError.
    virtual void Close() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Both tests follow links.
    virtual bool DirectoryExists(const std::wstring& path) = 0;
    virtual bool FileExists(const std::wstring& path) = 0;
    // Creates one directory level; false when it could not.
    virtual bool MakeDirectory(const std::wstring& path) = 0;
    // Deletes a file; false when it could not.
    virtual bool RemoveFile(const std::wstring& path) = 0;
    // Opens an existing file for reading and writing, others may read and
    // write it too. Throws IoError.
    virtual std::unique_ptr<OpenFile> OpenReadWrite(const std::wstring& path) = 0;
    // Replaces the file's contents in one step: the old file stays whole
    // unless the new contents are completely written. Throws IoError.
    virtual void ReplaceContents(const std::wstring& path, std::span<const std::uint8_t> bytes) = 0;
};

} // namespace sys
