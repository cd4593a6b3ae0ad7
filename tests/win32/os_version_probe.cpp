// Writes the OS version code that Win32OsVersion reads into the file named by
// its first argument, so that a test can run it under several Windows versions
// that Wine reports per program.
#include <windows.h>

#include <string>

#include "system/win32/Win32OsVersion.h"

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return 2;
    }
    const std::string code = std::to_string(sys::Win32OsVersion().OsVersionCode());
    HANDLE file = ::CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    ::WriteFile(file, code.data(), static_cast<DWORD>(code.size()), &written, nullptr);
    ::CloseHandle(file);
    return 0;
}
