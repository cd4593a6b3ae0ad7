/*
 * Saves and loads the settings file on a real disk, in a temporary folder that stands in for the
 * user's Documents. SetUp lets PrepareSettingsFolder create the folder levels and fill in the path
 * that the tests then use. Contents are compared byte for byte with EncodeSettings, and files are
 * counted to show that a save leaves nothing extra behind. Failures are provoked with open handles
 * and a missing folder, and must arrive as IoError.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "FileBytes.h"
#include "TemporaryFolder.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFolders.h"
#include "system/IoError.h"
#include "system/win32/Win32FileSystem.h"
#include "system/win32/Win32ShellFolders.h"
#include "win32/ScopedHandles.h"

using namespace settings;

namespace {

// The shell's folders, but with Documents moved to a folder of the test's own.
class DocumentsAt : public sys::ShellFolders {
public:
    explicit DocumentsAt(std::wstring documents) : documents_(std::move(documents)) {}
    // Answers with the same path whichever folder is asked for, and ignores the flag.
    std::optional<std::wstring> SpecialFolderPath(sys::UserFolder, bool) override {
        return documents_;
    }

private:
    std::wstring documents_;
};

// The folder must end in a backslash, since the pattern is simply appended. Subfolders are not
// counted, nor are the entries for the folder itself and its parent. A folder that cannot be
// searched counts as 0.
int FilesIn(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"*").c_str(), &found);
    int count = 0;
    if (search != INVALID_HANDLE_VALUE) {
        do {
            count += !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    return count;
}

std::string Bytes(const Settings& settings) {
    const SettingsBytes bytes = EncodeSettings(settings);
    return {bytes.begin(), bytes.end()};
}

class SettingsFileWin32 : public testing::Test {
protected:
    void SetUp() override {
        DocumentsAt shell(documents.Path());
        ASSERT_TRUE(PrepareSettingsFolder(shell, files, L"Orvalis", folder));
    }

    TemporaryFolder documents;
    sys::Win32FileSystem files;
    std::wstring folder;
};

TEST_F(SettingsFileWin32, PrepareCreatesBothFolderLevels) {
    EXPECT_EQ(folder, documents.Path() + L"\\Brenholt\\Orvalis\\");
    EXPECT_TRUE(files.DirectoryExists(documents.Path() + L"\\Brenholt"));
    EXPECT_TRUE(files.DirectoryExists(folder));
    // Without its last backslash the path names a directory, which must not pass for a file.
    EXPECT_FALSE(files.FileExists(folder.substr(0, folder.size() - 1)));
}

TEST_F(SettingsFileWin32, TheShellKnowsTheUsersDocumentsFolder) {
    sys::Win32ShellFolders shell;
    const auto documentsFolder = shell.SpecialFolderPath(sys::UserFolder::Documents, false);
    ASSERT_TRUE(documentsFolder.has_value());
    EXPECT_TRUE(files.DirectoryExists(*documentsFolder));
}

TEST_F(SettingsFileWin32, SavedFileHoldsTheBytesAndLoadsBack) {
    Settings saved;
    saved.ForceRestart = true;
    saved.StandByWakeDelay = 5400;
    saved.OpacityPercent = 42;
    SaveSettings(files, folder, saved);
    EXPECT_EQ(ReadFileBytes(folder + L"power.ini"), Bytes(saved));
    EXPECT_EQ(FilesIn(folder), 1); // no temporary file is left behind

    Settings loaded;
    LoadSettings(files, folder, loaded);
    EXPECT_EQ(loaded, saved);
}

TEST_F(SettingsFileWin32, SaveReplacesAnOldFileOfAnySize) {
    // The file is 22 bytes, each of value 9. Loading it must give the defaults without raising
    // anything.
    ASSERT_TRUE(WriteFileBytes(folder + L"power.ini", std::string(22, 9)));
    Settings loaded;
    LoadSettings(files, folder, loaded);
    EXPECT_EQ(loaded, Settings{});
    EXPECT_EQ(ReadFileBytes(folder + L"power.ini").size(), 22u); // ignored, not repaired

    SaveSettings(files, folder, Settings{});
    EXPECT_EQ(ReadFileBytes(folder + L"power.ini"), Bytes(Settings{}));
}

TEST_F(SettingsFileWin32, FailedSaveLeavesTheOldFileWhole) {
    Settings old;
    old.ForceShutDown = true;
    SaveSettings(files, folder, old);
    const std::wstring path = folder + L"power.ini";
    {
        // Another program holds the file open and does not let it be replaced.
        win32::ScopedFile holder(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, 0, nullptr));
        // Without a valid handle nothing would block the save, and the test would prove nothing.
        // The handle closes at the end of this block, before the file is read again.
        ASSERT_TRUE(holder.valid());
        Settings changed;
        changed.AutoRun = false;
        EXPECT_THROW(SaveSettings(files, folder, changed), sys::IoError);
    }
    EXPECT_EQ(ReadFileBytes(path), Bytes(old));
    // The failed save must also clear away any temporary file it made.
    EXPECT_EQ(FilesIn(folder), 1);
}

TEST_F(SettingsFileWin32, SaveIntoAMissingFolderRaisesNamingTheFile) {
    try {
        SaveSettings(files, folder + L"missing\\", Settings{});
        // Reached only when the save returns normally; FAIL then leaves the test.
        FAIL() << "no failure raised";
    } catch (const sys::IoError& failure) {
        EXPECT_NE(failure.Message().find(L"missing\\power.ini"), std::wstring::npos);
    }
}

TEST_F(SettingsFileWin32, FileHeldWithoutSharingCannotBeLoaded) {
    SaveSettings(files, folder, Settings{});
    const std::wstring path = folder + L"power.ini";
    // A share mode of 0 refuses every other open, even one for reading.
    win32::ScopedFile holder(
        ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder.valid());
    Settings loaded;
    // Differs from the value in the file, so a load that got through would show in the last check.
    loaded.AutoHide = false;
    try {
        LoadSettings(files, folder, loaded);
        FAIL() << "no failure raised";
    } catch (const sys::IoError& failure) {
        EXPECT_EQ(failure.SystemError(), unsigned(ERROR_SHARING_VIOLATION));
        EXPECT_NE(failure.Message().find(path), std::wstring::npos);
        // The message must be more than 20 characters longer than the path, so the path alone does
        // not pass.
        EXPECT_GT(failure.Message().size(), path.size() + 20); // the system's reason follows
    }
    EXPECT_FALSE(loaded.AutoHide); // nothing was read
}

} // namespace
