/*
 * Gives a test its own empty folder for the life of the object. The constructor and the destructor
 * share one recursive removal, so leftovers go before use and everything made inside goes after
 * it.
 */
#pragma once

#include <windows.h>

#include <string>

// A fresh folder under the temporary folder, removed with what it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        wchar_t base[MAX_PATH + 1];
        ::GetTempPathW(MAX_PATH + 1, base);
        // GetTempPathW ends its path with a backslash, so none is added. Process 1234 gets
        // orvalis-test-1234-1, then orvalis-test-1234-2.
        path_ = std::wstring(base) + L"orvalis-test-" + std::to_wstring(::GetCurrentProcessId()) +
                L"-" + std::to_wstring(++counter_);
        Remove(path_); // Wine reuses process ids: a run before may have left it
        ::CreateDirectoryW(path_.c_str(), nullptr);
    }
    // A copy would remove the same folder a second time, perhaps while the other is in use.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { Remove(path_); }

    const std::wstring& Path() const { return path_; }

private:
    static void Remove(const std::wstring& folder) {
        WIN32_FIND_DATAW found;
        HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..") {
                    // Following these two would recurse into the folder itself or its parent. The
                    // continue still runs FindNextFileW in the loop's condition.
                    continue;
                }
                const std::wstring path = folder + L"\\" + name;
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    Remove(path);
                } else {
                    ::DeleteFileW(path.c_str());
                }
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(folder.c_str());
    }

    static inline int counter_ = 0;
    std::wstring path_;
};
