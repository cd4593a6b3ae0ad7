#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <functional>
#include <vector>

#include "TemporaryFolder.h"
#include "session/StartupShortcut.h"
#include "system/win32/Win32FileSystem.h"
#include "system/win32/Win32ShellLinks.h"
#include "win32/ComApartment.h"
#include "win32/ComPointer.h"

using namespace session;

namespace {

struct ReadBack {
    std::wstring Target;
    std::wstring WorkingDirectory;
    std::wstring Arguments;
    std::wstring Description;
    std::wstring Icon;
    // From the file's header, where Windows keeps them (Wine's shell link object
    // does not load the show command or the run flags back).
    DWORD ShowCommand = SW_SHOWNORMAL;
    WORD HotKey = 0;
    bool RunAsAdministrator = false;
    bool operator==(const ReadBack&) const = default;
};

// The header's link flags (at 0x14), show command (0x3C) and hot key (0x40).
constexpr DWORD FlagsAt = 0x14;
constexpr DWORD ShowCommandAt = 0x3C;
constexpr DWORD HotKeyAt = 0x40;

std::vector<BYTE> Header(const std::wstring& path) {
    std::vector<BYTE> bytes(0x4C);
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                0, nullptr);
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    ::CloseHandle(file);
    return bytes;
}

DWORD Field(const std::vector<BYTE>& header, DWORD at, int size) {
    DWORD value = 0;
    std::memcpy(&value, header.data() + at, size);
    return value;
}

// The shell link object with the shortcut at the path loaded, null if it cannot be.
win32::ComPointer<IShellLinkW> Load(const std::wstring& path) {
    win32::ComPointer<IShellLinkW> link;
    win32::ComPointer<IPersistFile> file;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  link.Out())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.Out())) ||
        FAILED(file->Load(path.c_str(), STGM_READ))) {
        return {};
    }
    return link;
}

// Loads a shortcut through the shell, as Windows does at logon.
ReadBack Read(const std::wstring& path) {
    ReadBack read;
    const win32::ComPointer<IShellLinkW> link = Load(path);
    if (!link) {
        return read;
    }
    const auto text = [](const auto& get) {
        wchar_t buffer[MAX_PATH + 1] = {};
        get(buffer);
        return std::wstring(buffer);
    };
    read.Target = text([&](wchar_t* b) { link->GetPath(b, MAX_PATH, nullptr, SLGP_RAWPATH); });
    read.WorkingDirectory = text([&](wchar_t* b) { link->GetWorkingDirectory(b, MAX_PATH); });
    read.Arguments = text([&](wchar_t* b) { link->GetArguments(b, MAX_PATH); });
    read.Description = text([&](wchar_t* b) { link->GetDescription(b, MAX_PATH); });
    int index = 0;
    read.Icon = text([&](wchar_t* b) { link->GetIconLocation(b, MAX_PATH, &index); });
    const std::vector<BYTE> header = Header(path);
    read.ShowCommand = Field(header, ShowCommandAt, 4);
    read.HotKey = WORD(Field(header, HotKeyAt, 2));
    read.RunAsAdministrator = (Field(header, FlagsAt, 4) & SLDF_RUNAS_USER) != 0;
    return read;
}

// Changes the shortcut as a person would in its properties, through the shell.
void ChangeByHand(const std::wstring& path, const std::function<void(IShellLinkW&)>& change) {
    const win32::ComPointer<IShellLinkW> link = Load(path);
    win32::ComPointer<IPersistFile> file;
    ASSERT_TRUE(link && SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.Out())));
    change(*link.operator->());
    ASSERT_TRUE(SUCCEEDED(file->Save(path.c_str(), TRUE)));
}

// Writes into the file's header what the shell's properties write there, for
// what Wine's shell link object cannot save.
void ChangeHeader(const std::wstring& path, DWORD at, DWORD orBits) {
    DWORD value = Field(Header(path), at, 4) | orBits;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD written = 0;
    ::SetFilePointer(file, LONG(at), nullptr, FILE_BEGIN);
    ::WriteFile(file, &value, sizeof value, &written, nullptr);
    ::CloseHandle(file);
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

// The next start writes a shortcut changed by hand as it writes a new one.
TEST_F(ShellLinksWin32, AShortcutChangedByHandIsRewrittenAtTheNextStart) {
    struct Case {
        const char* Name;
        std::function<void(const std::wstring& path)> Change;
    };
    const auto byHand = [](const std::function<void(IShellLinkW&)>& change) {
        return [change](const std::wstring& path) { ChangeByHand(path, change); };
    };
    const Case cases[] = {
        {"show command", byHand([](IShellLinkW& link) { link.SetShowCmd(SW_SHOWMINNOACTIVE); })},
        {"hot key", byHand([](IShellLinkW& link) {
             link.SetHotkey(MAKEWORD('O', HOTKEYF_CONTROL | HOTKEYF_ALT));
         })},
        {"run as administrator",
         [](const std::wstring& path) { ChangeHeader(path, FlagsAt, SLDF_RUNAS_USER); }},
        {"arguments", byHand([](IShellLinkW& link) { link.SetArguments(L"/x"); })},
        {"comment", byHand([](IShellLinkW& link) { link.SetDescription(L"mine"); })},
        {"icon", byHand([](IShellLinkW& link) { link.SetIconLocation(L"C:\\icons\\a.ico", 0); })},
    };
    const std::wstring exe = programFolder.Path() + L"\\Orvalis.exe";
    const std::wstring shortcut = startup.Path() + L"\\Orvalis.lnk";
    ReadBack written;
    written.Target = exe;
    written.WorkingDirectory = programFolder.Path() + L"\\";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CreateStartupShortcut(links, startup.Path(), exe);
        ASSERT_EQ(Read(shortcut), written);
        c.Change(shortcut);
        ASSERT_NE(Read(shortcut), written);
        CreateStartupShortcut(links, startup.Path(), exe);
        EXPECT_EQ(Read(shortcut), written);
    }
}

TEST_F(ShellLinksWin32, AMissingStartupFolderIsSilent) {
    const std::wstring missing = startup.Path() + L"\\missing";
    EXPECT_NO_THROW(CreateStartupShortcut(links, missing, programFolder.Path() + L"\\Orvalis.exe"));
    // The missing folder must not have been created to hold the shortcut either.
    EXPECT_FALSE(files.FileExists(missing + L"\\Orvalis.lnk"));
}

} // namespace
