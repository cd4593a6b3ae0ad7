// Saves the settings file over and over, alternating two option sets, until it
// is ended from outside. Arguments: the settings folder and the
// number of an inheritable event handle, set once the first save is done.
#include <windows.h>

#include <cwchar>

#include "settings/SettingsFile.h"
#include "system/win32/Win32FileSystem.h"

// The two sets; the test that ends this program knows them too.
#include "SavedOptionSets.h"

using namespace settings;

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        return 2;
    }
    const std::wstring folder = std::wstring(argv[1]) + L"\\";
    const auto started = reinterpret_cast<HANDLE>(std::wcstoull(argv[2], nullptr, 10));
    sys::Win32FileSystem files;
    const Settings sets[] = {FirstOptionSet(), SecondOptionSet()};
    for (unsigned long long round = 0;; ++round) {
        try {
            SaveSettings(files, folder, sets[round % 2]);
        } catch (...) {
            return 1;
        }
        if (round == 0) {
            ::SetEvent(started);
        }
    }
}
