#include "system/win32/Win32FileSystem.h"

#include <windows.h>

#include <optional>

#include "system/IoError.h"
#include "texts/Texts.h"
#include "win32/ScopedHandles.h"
#include "win32/SystemErrorText.h"

namespace sys {

namespace {

[[noreturn]] void Raise(texts::TextId what, const std::wstring& path, DWORD error) {
    throw IoError(texts::Format(what, {path, win32::SystemErrorText(error)}), error);
}

// The attributes of what the path leads to, links followed.
std::optional<DWORD> TargetAttributes(const std::wstring& path) {
    win32::ScopedFile file(
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) {
        return std::nullopt;
    }
    return info.dwFileAttributes;
}

class Win32OpenFile : public OpenFile {
public:
    Win32OpenFile(HANDLE handle, std::wstring path) : file_(handle), path_(std::move(path)) {}

    std::uint64_t Size() override {
        LARGE_INTEGER size;
        if (!::GetFileSizeEx(file_.get(), &size)) {
            Raise(texts::TextId::CannotReadFile, path_, ::GetLastError());
        }
        return std::uint64_t(size.QuadPart);
    }

    void Read(std::span<std::uint8_t> buffer) override {
        DWORD read = 0;
        if (!::ReadFile(file_.get(), buffer.data(), DWORD(buffer.size()), &read, nullptr)) {
            Raise(texts::TextId::CannotReadFile, path_, ::GetLastError());
        }
        if (read != buffer.size()) {
            Raise(texts::TextId::CannotReadFile, path_, ERROR_HANDLE_EOF);
        }
    }

    void Close() override {
        if (!file_.close()) {
            Raise(texts::TextId::CannotCloseFile, path_, ::GetLastError());
        }
    }

private:
    win32::ScopedFile file_;
    std::wstring path_;
};

} // namespace

bool Win32FileSystem::DirectoryExists(const std::wstring& path) {
    const auto attributes = TargetAttributes(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::FileExists(const std::wstring& path) {
    const auto attributes = TargetAttributes(path);
    return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::MakeDirectory(const std::wstring& path) {
    return ::CreateDirectoryW(path.c_str(), nullptr);
}

bool Win32FileSystem::RemoveFile(const std::wstring& path) {
    return ::DeleteFileW(path.c_str());
}

std::unique_ptr<OpenFile> Win32FileSystem::OpenReadWrite(const std::wstring& path) {
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        Raise(texts::TextId::CannotOpenFile, path, ::GetLastError());
    }
    return std::make_unique<Win32OpenFile>(handle, path);
}

void Win32FileSystem::ReplaceContents(const std::wstring& path,
                                      std::span<const std::uint8_t> bytes) {
    // The new contents go to a file beside the old one, which is only replaced
    // once they are complete on disk. Its name is fixed, so a save cut short by
    // a killed process leaves one stray file that the next save reuses, never a
    // growing heap of them.
    const std::wstring temporary = path + L".new";
    DWORD error = ERROR_SUCCESS;
    {
        win32::ScopedFile file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        if (!file.valid() ||
            !::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
            !::FlushFileBuffers(file.get()) || !file.close()) {
            error = ::GetLastError();
        } else if (written != bytes.size()) {
            error = ERROR_DISK_FULL;
        }
    }
    if (error == ERROR_SUCCESS &&
        !::MoveFileExW(temporary.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = ::GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        ::DeleteFileW(temporary.c_str());
        Raise(texts::TextId::CannotCreateFile, path, error);
    }
}

} // namespace sys
