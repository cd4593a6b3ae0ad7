#include "system/fake/FakeFileSystem.h"

#include <algorithm>

#include "system/IoError.h"

namespace sys {

namespace {

constexpr unsigned long SharingViolation = 32;
constexpr unsigned long DiskFull = 112;
constexpr unsigned long PathNotFound = 3;

std::wstring Parent(const std::wstring& path) {
    const auto slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? L"" : path.substr(0, slash);
}

class FakeOpenFile : public OpenFile {
public:
    explicit FakeOpenFile(const std::vector<std::uint8_t>& contents) : contents_(contents) {}
    std::uint64_t Size() override { return contents_.size(); }
    void Read(std::span<std::uint8_t> buffer) override {
        if (position_ + buffer.size() > contents_.size()) {
            throw IoError(L"Read beyond end of file", 38);
        }
        std::copy_n(contents_.begin() + position_, buffer.size(), buffer.begin());
        position_ += buffer.size();
    }

    void Close() override {}

private:
    std::vector<std::uint8_t> contents_;
    std::size_t position_ = 0;
};

} // namespace

bool FakeFileSystem::DirectoryExists(const std::wstring& path) {
    return Directories.contains(path);
}

bool FakeFileSystem::FileExists(const std::wstring& path) {
    return Files.contains(path);
}

bool FakeFileSystem::MakeDirectory(const std::wstring& path) {
    if (Directories.contains(path) || !Directories.contains(Parent(path))) {
        return false;
    }
    Directories.insert(path);
    CreatedDirectories.push_back(path);
    return true;
}

bool FakeFileSystem::RemoveFile(const std::wstring& path) {
    RemovedFiles.push_back(path);
    return !Locked.contains(path) && Files.erase(path) == 1;
}

std::unique_ptr<OpenFile> FakeFileSystem::OpenReadWrite(const std::wstring& path) {
    if (Locked.contains(path)) {
        throw IoError(L"Cannot open file \"" + path +
                          L"\". The process cannot access the file "
                          L"because it is being used by another process.",
                      SharingViolation);
    }
    auto file = Files.find(path);
    if (file == Files.end()) {
        throw IoError(L"Cannot open file \"" + path + L"\". The system cannot find the file.", 2);
    }
    return std::make_unique<FakeOpenFile>(file->second);
}

void FakeFileSystem::ReplaceContents(const std::wstring& path,
                                     std::span<const std::uint8_t> bytes) {
    if (!Directories.contains(Parent(path))) {
        throw IoError(L"Cannot create file \"" + path + L"\". The system cannot find the path.",
                      PathNotFound);
    }
    if (Locked.contains(path)) {
        throw IoError(L"Cannot create file \"" + path + L"\". Sharing violation.",
                      SharingViolation);
    }
    if (FailWrites) {
        throw IoError(L"Cannot create file \"" + path + L"\". The disk is full.", DiskFull);
    }
    ++Writes;
    Files[path].assign(bytes.begin(), bytes.end());
}

} // namespace sys
