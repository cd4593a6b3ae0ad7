// Writes the OS version code that Win32OsVersion reads into the file named by
// its first argument, so that a test can run it under several Windows versions
// that Wine reports per program.
#include <string>

#include "FileBytes.h"
#include "system/win32/Win32OsVersion.h"

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return 2;
    }
    return WriteFileBytes(argv[1], std::to_string(sys::Win32OsVersion().OsVersionCode())) ? 0 : 1;
}
