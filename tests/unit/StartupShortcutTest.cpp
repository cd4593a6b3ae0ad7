#include <gtest/gtest.h>

#include "session/StartupShortcut.h"
#include "system/fake/FakeFileSystem.h"
#include "system/fake/FakeShellLinks.h"

using namespace session;

namespace {

const std::wstring Startup = L"C:\\Users\\ana\\Start Menu\\Programs\\Startup";
const std::wstring Shortcut = Startup + L"\\Orvalis.lnk";
using Saved = sys::FakeShellLinks::Shortcut;

TEST(StartupShortcut, PointsAtTheExecutableAndStartsInItsFolderWithATrailingBackslash) {
    struct Case {
        std::wstring Exe;
        std::wstring Folder;
    };
    const Case cases[] = {
        {L"C:\\Tools\\Orvalis.exe", L"C:\\Tools\\"},
        {L"C:\\Program Files\\Orvalis\\Orvalis.exe", L"C:\\Program Files\\Orvalis\\"},
        {L"D:\\Orvalis.exe", L"D:\\"},
    };
    for (const Case& c : cases) {
        sys::FakeShellLinks links;
        CreateStartupShortcut(links, Startup, c.Exe);
        EXPECT_EQ(links.Shortcuts, (std::map<std::wstring, Saved>{{Shortcut, {c.Exe, c.Folder}}}));
    }
}

TEST(StartupShortcut, EachCreationRewritesItForTheExecutableThatRanLast) {
    sys::FakeShellLinks links;
    CreateStartupShortcut(links, Startup, L"C:\\Old\\Orvalis.exe");
    CreateStartupShortcut(links, Startup, L"E:\\Moved\\Orvalis.exe");
    EXPECT_EQ(links.Saves, 2);
    EXPECT_EQ(links.Shortcuts.at(Shortcut), (Saved{L"E:\\Moved\\Orvalis.exe", L"E:\\Moved\\"}));
}

TEST(StartupShortcut, AShellLinkObjectThatCannotBeMadeIsRaisedAndNothingIsWritten) {
    sys::FakeShellLinks links;
    links.FailCreation = true;
    EXPECT_THROW(CreateStartupShortcut(links, Startup, L"C:\\Tools\\Orvalis.exe"),
                 sys::ShellLinkError);
    EXPECT_TRUE(links.Shortcuts.empty());
}

TEST(StartupShortcut, RemovalDeletesOnlyOurShortcutAndOnlyWhenItIsThere) {
    sys::FakeFileSystem files;
    files.Files[Shortcut] = {1};
    files.Files[Startup + L"\\Orvalis copy.lnk"] = {2}; // another shortcut to the program
    RemoveStartupShortcut(files, Startup);
    EXPECT_FALSE(files.Files.contains(Shortcut));
    EXPECT_TRUE(files.Files.contains(Startup + L"\\Orvalis copy.lnk"));

    files.RemovedFiles.clear();
    RemoveStartupShortcut(files, Startup); // none left: nothing to do
    EXPECT_TRUE(files.RemovedFiles.empty());

    files.Files[Shortcut] = {1};
    files.Locked.insert(Shortcut);
    RemoveStartupShortcut(files, Startup); // a failed deletion is silent and leaves it
    EXPECT_TRUE(files.Files.contains(Shortcut));
}

TEST(StartupShortcut, WithoutAStartupFolderNothingIsTouched) {
    sys::FakeShellLinks links;
    sys::FakeFileSystem files;
    files.Files[L"\\Orvalis.lnk"] = {1};
    CreateStartupShortcut(links, L"", L"C:\\Tools\\Orvalis.exe");
    RemoveStartupShortcut(files, L"");
    EXPECT_TRUE(links.Shortcuts.empty());
    EXPECT_TRUE(files.RemovedFiles.empty());
}

} // namespace
