// The settings file survives a process killed while saving it: a child saves
// in a tight loop, alternating two option sets, and is ended with
// TerminateProcess at random moments. ORVALIS_KILLS sets how many times (a few
// dozen by default; benchmarks/settings_kill/run asks for 1 000).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "SavedOptionSets.h"
#include "TemporaryFolder.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsFile.h"
#include "system/win32/Win32FileSystem.h"
#include "win32/ScopedHandles.h"

using namespace settings;

namespace {

std::string Bytes(const Settings& settings) {
    const SettingsBytes bytes = EncodeSettings(settings);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::wstring> FileNamesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                names.push_back(found.cFileName);
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    return names;
}

std::wstring SaverPath() {
    wchar_t own[MAX_PATH];
    const std::wstring path(own, ::GetModuleFileNameW(nullptr, own, MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\')) + L"\\settings_saver.exe";
}

int KillCount() {
    wchar_t text[16];
    const DWORD length = ::GetEnvironmentVariableW(L"ORVALIS_KILLS", text, 16);
    return length > 0 && length < 16 ? std::stoi(text) : 30;
}

// Busy-waits this many microseconds: Sleep's steps are too coarse to land
// anywhere inside one save.
void Spin(long long microseconds) {
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    do {
        ::QueryPerformanceCounter(&now);
    } while ((now.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart < microseconds);
}

TEST(SettingsKillWin32, AKilledSaveLeavesOneOfTheTwoSetsWholeAndTheNextSaveWorks) {
    TemporaryFolder temporary;
    const std::wstring folder = temporary.Path() + L"\\";
    const std::wstring file = SettingsFilePath(folder);
    const std::string first = Bytes(FirstOptionSet());
    const std::string second = Bytes(SecondOptionSet());
    sys::Win32FileSystem files;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> delay(0, 20000);

    const int kills = KillCount();
    int firstSeen = 0;
    int secondSeen = 0;
    int strayFiles = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
        win32::ScopedHandle started(::CreateEventW(&inherit, TRUE, FALSE, nullptr));
        ASSERT_TRUE(started);
        std::wstring commandLine = L"\"" + SaverPath() + L"\" \"" + temporary.Path() + L"\" " +
                                   std::to_wstring(reinterpret_cast<ULONG_PTR>(started.get()));
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION child{};
        // Wine can refuse a start for a moment while the previous test's server
        // winds down; a real failure stays.
        bool created = false;
        for (int attempt = 0; attempt < 5 && !created; ++attempt) {
            created = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                       nullptr, nullptr, &startup, &child);
            if (!created) {
                ::Sleep(200);
            }
        }
        ASSERT_TRUE(created) << ::GetLastError();
        win32::ScopedHandle process(child.hProcess);
        win32::ScopedHandle thread(child.hThread);
        const HANDLE waits[] = {started.get(), process.get()};
        ASSERT_EQ(::WaitForMultipleObjects(2, waits, FALSE, 30000), WAIT_OBJECT_0)
            << "the saver did not save";
        Spin(delay(random));
        ASSERT_TRUE(::TerminateProcess(process.get(), 9));
        ASSERT_EQ(::WaitForSingleObject(process.get(), 30000), WAIT_OBJECT_0);

        const std::string bytes = ReadFileBytes(file);
        ASSERT_EQ(bytes.size(), SettingsFileSize) << "after kill " << kill;
        ASSERT_TRUE(bytes == first || bytes == second) << "after kill " << kill;
        (bytes == first ? firstSeen : secondSeen)++;
        for (const std::wstring& name : FileNamesIn(folder)) {
            if (name != L"power.ini") {
                ++strayFiles;
                // Only the one half-written file of the cut save, which the next save reuses.
                ASSERT_EQ(name, L"power.ini.new") << "after kill " << kill;
            }
        }
        Settings loaded;
        LoadSettings(files, folder, loaded);
        EXPECT_TRUE(loaded == FirstOptionSet() || loaded == SecondOptionSet());
    }

    // A later start saves as always, and nothing is left beside the file.
    SaveSettings(files, folder, Settings{});
    EXPECT_EQ(ReadFileBytes(file), Bytes(Settings{}));
    EXPECT_EQ(FileNamesIn(folder), std::vector<std::wstring>{L"power.ini"});

    std::printf("kills %d: first set %d, second set %d, corrupt 0, stray files seen %d\n", kills,
                firstSeen, secondSeen, strayFiles);
}

} // namespace
