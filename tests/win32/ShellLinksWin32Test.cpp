/*
 * Writes the startup shortcut into a temporary folder and reads it back through the shell's own
 * link object. The tests cover creating it, pointing it at a moved program, leaving a correct one
 * untouched, removing it, and a startup folder that does not exist. COM must be entered on the
 * thread before any link is used, which SetUp does. The executables are only paths: no test
 * creates one.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include "TemporaryFolder.h"
#include "session/StartupShortcut.h"
#include "system/win32/Win32FileSystem.h"
#include "system/win32/Win32ShellLinks.h"
#include "win32/ComApartment.h"
#include "win32/ComPointer.h"

using namespace session;

namespace {

// Both strings stay empty when the shortcut cannot be loaded, so a comparison with a real path
// then fails.
struct ReadBack {
    std::wstring Target;
    std::wstring WorkingDirectory;
};

// Loads a shortcut through the shell, as Windows does at logon.
ReadBack Read(const std::wstring& path) {
    win32::ComPointer<IShellLinkW> link;
    win32::ComPointer<IPersistFile> file;
    ReadBack read;
    // The order matters: each step uses the pointer that the one before it filled in, and the
    // first failure skips the rest.
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  link.Out())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.Out())) ||
        FAILED(file->Load(path.c_str(), STGM_READ))) {
        return read;
    }
    wchar_t text[MAX_PATH + 1] = {};
    // SLGP_RAWPATH asks for the path as it is stored, with any environment variables left
    // unexpanded.
    link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    read.Target = text;
    link->GetWorkingDirectory(text, MAX_PATH);
    read.WorkingDirectory = text;
    return read;
}

class ShellLinksWin32 : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(win32::ComApartment::Enter()); }

    // Declared first and so destroyed last, after the links object that works through COM.
    win32::ComApartment com;
    TemporaryFolder startup;
    TemporaryFolder programFolder;
    sys::Win32ShellLinks links;
    sys::Win32FileSystem files;
};

TEST_F(ShellLinksWin32, TheShortcutStartsTheExecutableInItsFolderAndIsRewrittenAndRemoved) {
    const std::wstring exe = programFolder.Path() + L"\\Orvalis.exe";
    const std::wstring shortcut = startup.Path() + L"\\Orvalis.lnk";
    CreateStartupShortcut(links, startup.Path(), exe);
    ReadBack read = Read(shortcut);
    EXPECT_EQ(read.Target, exe);
    // The working directory keeps its closing backslash.
    EXPECT_EQ(read.WorkingDirectory, programFolder.Path() + L"\\");

    // Moved: the next start points the same shortcut at the new place.
    TemporaryFolder moved;
    // The startup folder and the program's file name are unchanged, so this must rewrite the same
    // shortcut, not add a second.
    CreateStartupShortcut(links, startup.Path(), moved.Path() + L"\\Orvalis.exe");
    read = Read(shortcut);
    EXPECT_EQ(read.Target, moved.Path() + L"\\Orvalis.exe");
    EXPECT_EQ(read.WorkingDirectory, moved.Path() + L"\\");

    RemoveStartupShortcut(files, startup.Path());
    EXPECT_FALSE(files.FileExists(shortcut));
}

// Each start makes it again: one that already starts this exe in its folder is
// left as it is, saving the shell link object's work.
TEST_F(ShellLinksWin32, AShortcutAlreadyPointingAtTheExecutableIsLeftAsItIs) {
    const std::wstring exe = programFolder.Path() + L"\\Orvalis.exe";
    const std::wstring shortcut = startup.Path() + L"\\Orvalis.lnk";
    CreateStartupShortcut(links, startup.Path(), exe);
    // Joins the two halves of the last write time into one number, so that two readings can be
    // compared directly.
    const auto written = [&] {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        ::GetFileAttributesExW(shortcut.c_str(), GetFileExInfoStandard, &data);
        return (ULONGLONG(data.ftLastWriteTime.dwHighDateTime) << 32) |
               data.ftLastWriteTime.dwLowDateTime;
    };
    // The pause that follows gives a rewrite a later time; without it, a second write could go
    // unnoticed.
    const ULONGLONG first = written();
    ::Sleep(50);
    CreateStartupShortcut(links, startup.Path(), exe);
    EXPECT_EQ(written(), first);
    EXPECT_EQ(Read(shortcut).Target, exe);
}

TEST_F(ShellLinksWin32, AMissingStartupFolderIsSilent) {
    const std::wstring missing = startup.Path() + L"\\missing";
    EXPECT_NO_THROW(CreateStartupShortcut(links, missing, programFolder.Path() + L"\\Orvalis.exe"));
    // The missing folder must not have been created to hold the shortcut either.
    EXPECT_FALSE(files.FileExists(missing + L"\\Orvalis.lnk"));
}

} // namespace
