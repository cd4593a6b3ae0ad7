/*
 * Checks how the settings folder is derived from the user's Documents path and which directories
 * are created on the way. The fake shell supplies the known folders, and the fake file system
 * holds the existing directories and records the created ones. The result depends on whether
 * Documents is known, not on whether the directories could be made.
 */
#include <gtest/gtest.h>

#include "settings/SettingsFolders.h"
#include "system/fake/FakeFileSystem.h"
#include "system/fake/FakeShellFolders.h"

using namespace settings;

namespace {

struct FolderCase {
    std::wstring documents;
    std::wstring expected;
};

TEST(PrepareSettingsFolder, BuildsTheFolderUnderDocumentsAndCreatesBothLevels) {
    const FolderCase cases[] = {
        {L"C:\\Users\\ana\\Documents", L"C:\\Users\\ana\\Documents\\Brenholt\\Orvalis\\"},
        {L"D:\\", L"D:\\Brenholt\\Orvalis\\"}, // a drive root gets no second backslash
    };
    for (const FolderCase& c : cases) {
        sys::FakeShellFolders shell;
        sys::FakeFileSystem files;
        shell.Folders[sys::UserFolder::Documents] = c.documents;
        // The fake keeps directories without a trailing backslash, so the root is registered as D:
        // here, and the expected path is trimmed the same way for the lookup below.
        files.Directories.insert(c.documents.back() == L'\\'
                                     ? c.documents.substr(0, c.documents.size() - 1)
                                     : c.documents);
        std::wstring folder;
        ASSERT_TRUE(PrepareSettingsFolder(shell, files, L"Orvalis", folder));
        EXPECT_EQ(folder, c.expected);
        EXPECT_TRUE(files.DirectoryExists(c.expected.substr(0, c.expected.size() - 1)));
        EXPECT_EQ(files.CreatedDirectories.size(), 2u);
    }
}

TEST(PrepareSettingsFolder, ExistingFoldersAreLeftAsTheyAre) {
    sys::FakeShellFolders shell;
    sys::FakeFileSystem files;
    shell.Folders[sys::UserFolder::Documents] = L"C:\\Docs";
    files.Directories = {L"C:\\Docs", L"C:\\Docs\\Brenholt", L"C:\\Docs\\Brenholt\\Orvalis"};
    std::wstring folder;
    EXPECT_TRUE(PrepareSettingsFolder(shell, files, L"Orvalis", folder));
    EXPECT_TRUE(files.CreatedDirectories.empty());
}

TEST(PrepareSettingsFolder, FolderThatCannotBeCreatedStillCounts) {
    sys::FakeShellFolders shell;
    sys::FakeFileSystem files; // Documents itself is missing, so nothing can be created
    shell.Folders[sys::UserFolder::Documents] = L"C:\\Gone";
    std::wstring folder;
    // True means only that the path is known. Saving into a folder that is missing is what raises
    // later.
    EXPECT_TRUE(PrepareSettingsFolder(shell, files, L"Orvalis", folder));
    EXPECT_EQ(folder, L"C:\\Gone\\Brenholt\\Orvalis\\");
}

TEST(PrepareSettingsFolder, NoDocumentsFolderIsFalseAndCreatesNothing) {
    sys::FakeShellFolders shell;
    sys::FakeFileSystem files;
    // Preset so that the check below can tell a cleared result from one left untouched.
    std::wstring folder = L"stale";
    EXPECT_FALSE(PrepareSettingsFolder(shell, files, L"Orvalis", folder));
    EXPECT_EQ(folder, L"");
    EXPECT_TRUE(files.CreatedDirectories.empty());
}

TEST(GetSpecialFolder, GivesThePathOrEmpty) {
    sys::FakeShellFolders shell;
    shell.Folders[sys::UserFolder::Startup] = L"C:\\Start Menu\\Startup";
    EXPECT_EQ(GetSpecialFolder(shell, sys::UserFolder::Startup, false), L"C:\\Start Menu\\Startup");
    // The fake has no entry for Documents, which yields an empty path and not an error.
    EXPECT_EQ(GetSpecialFolder(shell, sys::UserFolder::Documents, false), L"");
}

} // namespace
