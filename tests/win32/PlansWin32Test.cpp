// The console runner, the brightness reader and the OS version under Wine,
// against the test program installed as powercfg.exe in the prefix's system
// folder (tests/win32/fake_powercfg.cpp).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "FileBytes.h"
#include "PlansTestSupport.h"
#include "TemporaryFolder.h"
#include "plans/PowercfgCommands.h"
#include "settingswindow/ActivePlanPresenter.h"
#include "system/power/SystemPowerSchemes.h"
#include "system/win32/Win32BrightnessDevices.h"
#include "system/win32/Win32ConsoleRunner.h"
#include "system/win32/Win32OsVersion.h"
#include "system/win32/Win32PowerPrimitives.h"
#include "win32/SystemFolder.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

// --- helpers -------------------------------------------------------------------

std::wstring Widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// A Linux path as Wine shows it on drive Z:.
std::wstring WindowsPath(const std::string& unixPath) {
    std::wstring path = L"Z:" + Widen(unixPath);
    for (wchar_t& c : path) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return path;
}

std::wstring FromUtf8(const std::string& bytes) {
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                          length);
    return text;
}

std::string Fixture(const std::string& name) {
    return ReadFileBytes(WindowsPath(std::string(ORVALIS_PLANS_FIXTURES) + "/" + name));
}

// As Windows compares paths, without regard to case; through a call XP has too.
bool SamePath(const std::wstring& a, const std::wstring& b) {
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

std::wstring OwnPath() {
    wchar_t buffer[MAX_PATH];
    return std::wstring(buffer, ::GetModuleFileNameW(nullptr, buffer, MAX_PATH));
}

std::wstring FileName(const std::wstring& path) {
    return path.substr(path.find_last_of(L'\\') + 1);
}
std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\'));
}

// One run of the fake powercfg as it recorded it.
struct PowercfgRun {
    std::wstring Module;
    DWORD Id = 0;
    std::wstring Parent;
    DWORD ParentId = 0;
    std::wstring Folder;
    std::wstring CommandLine;
    std::vector<std::wstring> Arguments;
};

std::vector<PowercfgRun> ReadRuns(const std::wstring& log) {
    std::vector<PowercfgRun> runs;
    const std::wstring text = FromUtf8(ReadFileBytes(log));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) {
            end = text.size();
        }
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        PowercfgRun run;
        std::size_t field = 0;
        while (field <= line.size()) {
            std::size_t tab = line.find(L'\t', field);
            if (tab == std::wstring::npos) {
                tab = line.size();
            }
            const std::wstring item = line.substr(field, tab - field);
            const std::size_t equals = item.find(L'=');
            const std::wstring key = item.substr(0, equals);
            const std::wstring value = equals == std::wstring::npos ? L"" : item.substr(equals + 1);
            if (key == L"module") {
                run.Module = value;
            } else if (key == L"pid") {
                run.Id = static_cast<DWORD>(std::stoul(value));
            } else if (key == L"parent") {
                run.Parent = value;
            } else if (key == L"parentpid") {
                run.ParentId = static_cast<DWORD>(std::stoul(value));
            } else if (key == L"cwd") {
                run.Folder = value;
            } else if (key == L"commandline") {
                run.CommandLine = value;
            } else if (key == L"arg") {
                run.Arguments.push_back(value);
            }
            field = tab + 1;
        }
        runs.push_back(run);
    }
    return runs;
}

// Waits until `count` runs of the fake have logged, that is, are under way.
bool RunsLogged(const std::wstring& log, std::size_t count) {
    for (int i = 0; i < 3000 && ReadRuns(log).size() < count; ++i) {
        ::Sleep(10);
    }
    return ReadRuns(log).size() >= count;
}

void SetEnvironment(const wchar_t* name, const std::wstring& value) {
    ::SetEnvironmentVariableW(name, value.empty() ? nullptr : value.c_str());
}

// A fresh folder and log for each test; the fake's settings are cleared after.
class PlansWin32Runner : public testing::Test {
protected:
    void SetUp() override {
        folder = temporary.Path();
        log = folder + L"\\log.txt";
        SetEnvironment(L"ORVALIS_POWERCFG_LOG", log);
        for (const wchar_t* name : Settings) {
            SetEnvironment(name, L"");
        }
        systemPowercfg = win32::SystemFolder() + L"\\powercfg.exe";
        ASSERT_NE(::GetFileAttributesW(systemPowercfg.c_str()), INVALID_FILE_ATTRIBUTES)
            << "the fake powercfg.exe is not installed (CTest fixture fake_powercfg)";
    }
    void TearDown() override {
        SetEnvironment(L"ORVALIS_POWERCFG_LOG", L"");
        for (const wchar_t* name : Settings) {
            SetEnvironment(name, L"");
        }
    }

    // Makes the fake print these bytes.
    void Prints(const std::string& bytes) {
        const std::wstring path = folder + L"\\output.bin";
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        SetEnvironment(L"ORVALIS_POWERCFG_OUTPUT", path);
    }

    std::wstring Capture(const sys::ConsoleCommand& command) {
        return runner.RunCommandCapture(command, {});
    }

    static constexpr const wchar_t* Settings[] = {
        L"ORVALIS_POWERCFG_OUTPUT", L"ORVALIS_POWERCFG_DIR",  L"ORVALIS_POWERCFG_CHUNK",
        L"ORVALIS_POWERCFG_STREAM", L"ORVALIS_POWERCFG_HANG", L"ORVALIS_POWERCFG_ENDLESS",
        L"ORVALIS_POWERCFG_SPAWN"};
    sys::Win32ConsoleRunner runner;
    TemporaryFolder temporary;
    std::wstring folder;
    std::wstring log;
    std::wstring systemPowercfg;
};

// --- the runner ----------------------------------------------------------------

TEST_F(PlansWin32Runner, RunsTheSystemsPowercfgDirectlyAndReturnsItsOutput) {
    const std::string listing = Fixture("vista-list.txt");
    Prints(listing);
    EXPECT_EQ(Capture(powercfg::List()), Widen(listing));

    const std::vector<PowercfgRun> runs = ReadRuns(log);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(SamePath(runs[0].Module, systemPowercfg)) << runs[0].Module;
    // Started by this program itself, not through cmd.exe.
    EXPECT_EQ(runs[0].ParentId, ::GetCurrentProcessId());
    EXPECT_TRUE(SamePath(runs[0].Parent, FileName(OwnPath()))) << runs[0].Parent;
    EXPECT_EQ(runs[0].Arguments, std::vector<std::wstring>{L"-list"});
    EXPECT_EQ(runs[0].CommandLine, L"\"" + systemPowercfg + L"\" -list");
    EXPECT_TRUE(SamePath(runs[0].Folder, win32::SystemFolder())) << runs[0].Folder;
}

TEST_F(PlansWin32Runner, ArgumentsArriveExactlyAsPassed) {
    const std::wstring guid = L"381b4222-f694-41f0-9685-ff5bb260df2e";
    Capture(*powercfg::QueryByName(L"Home/Office Desk"));
    Capture(*powercfg::SetActiveByGuid(guid + L" "));
    const std::vector<std::wstring> tricky{L"two words",
                                           L"",
                                           L"a\\",
                                           L"a\\\\ b\\",
                                           L"say \"hi\"",
                                           L"& calc.exe",
                                           L"%PATH% | x > y ^",
                                           L"caf\u00e9 \u65e5\u672c"};
    sys::ConsoleCommand command{L"powercfg.exe", {}};
    for (const std::wstring& text : tricky) {
        command.Arguments.push_back({text, false});
    }
    Capture(command);

    const std::vector<PowercfgRun> runs = ReadRuns(log);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Arguments, (std::vector<std::wstring>{L"/query", L"Home/Office Desk"}));
    EXPECT_EQ(runs[0].CommandLine, L"\"" + systemPowercfg + L"\" /query \"Home/Office Desk\"");
    EXPECT_EQ(runs[1].Arguments, (std::vector<std::wstring>{L"/SETACTIVE", guid}));
    EXPECT_EQ(runs[2].Arguments, tricky);
}

TEST_F(PlansWin32Runner, LongOutputArrivesWholeAndInOrder) {
    std::string text;
    for (int line = 0; text.size() < 100000; ++line) {
        text += "Line " + std::to_string(line) + " of a long powercfg output\r\n";
    }
    Prints(text);
    // One byte per write takes longer under Wine than a command is given.
    sys::Win32ConsoleRunner patient(std::chrono::minutes(2));
    for (const wchar_t* chunk : {L"1", L"97", L"255", L"256", L"4096"}) {
        for (const wchar_t* stream : {L"stdout", L"stderr", L"alternate"}) {
            SetEnvironment(L"ORVALIS_POWERCFG_CHUNK", chunk);
            SetEnvironment(L"ORVALIS_POWERCFG_STREAM", stream);
            const std::wstring output = patient.RunCommandCapture(powercfg::QueryActive(), {});
            EXPECT_EQ(output.size(), text.size()) << chunk << L" " << stream;
            EXPECT_TRUE(output == Widen(text)) << chunk << L" " << stream;
            if (std::wstring(chunk) == L"1") {
                break; // one byte per write is slow under Wine: standard output only
            }
        }
    }
}

TEST_F(PlansWin32Runner, AZeroByteDropsTheRestOfItsChunkOnly) {
    // Writes of 255 bytes each arrive as reads of 255 bytes each.
    std::string first(255, 'a');
    first[100] = '\0';
    const std::string second(255, 'b');
    const std::string third = "ccc";
    Prints(first + second + third);
    SetEnvironment(L"ORVALIS_POWERCFG_CHUNK", L"255");
    EXPECT_EQ(Capture(powercfg::List()), Widen(first.substr(0, 100) + second + third));
}

TEST_F(PlansWin32Runner, NothingPrintedGivesTheEmptyText) {
    Prints("");
    EXPECT_EQ(Capture(powercfg::List()), L"");
    EXPECT_EQ(ReadRuns(log).size(), 1u);
}

TEST_F(PlansWin32Runner, AToolOutsideTheSystemFolderIsNeverRun) {
    const std::wstring planted = L"C:\\powercfg.exe";
    ASSERT_TRUE(::CopyFileW(systemPowercfg.c_str(), planted.c_str(), FALSE));
    Prints("output");
    for (const wchar_t* tool : {L"C:\\powercfg.exe", L"..\\..\\powercfg.exe", L"/powercfg.exe",
                                L"C:powercfg.exe", L"", L"orvalis-no-such-tool.exe"}) {
        EXPECT_EQ(Capture({tool, {}}), L"") << tool;
    }
    EXPECT_TRUE(ReadRuns(log).empty());
    ::DeleteFileW(planted.c_str());
}

TEST_F(PlansWin32Runner, APowercfgPlantedInTheProgramsFolderOrInCIsNotRun) {
    const std::vector<std::wstring> planted{FolderOf(OwnPath()) + L"\\powercfg.exe",
                                            L"C:\\powercfg.exe", L"C:\\cmd.exe",
                                            FolderOf(OwnPath()) + L"\\cmd.exe"};
    for (const std::wstring& path : planted) {
        ASSERT_TRUE(::CopyFileW(systemPowercfg.c_str(), path.c_str(), FALSE)) << path;
    }
    wchar_t previous[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ::SetCurrentDirectoryW(L"C:\\");
    Prints("from the system folder\r\n");
    const std::wstring output = Capture(powercfg::List());
    ::SetCurrentDirectoryW(previous);
    for (const std::wstring& path : planted) {
        ::DeleteFileW(path.c_str());
    }
    EXPECT_EQ(output, L"from the system folder\r\n");
    const std::vector<PowercfgRun> runs = ReadRuns(log);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(SamePath(runs[0].Module, systemPowercfg)) << runs[0].Module;
    EXPECT_EQ(runs[0].ParentId, ::GetCurrentProcessId());
}

// The console's code page decides the decoding; run with a multi-byte one by the
// CTest entry win32_plans_japanese (LC_ALL=ja_JP.UTF-8 gives code page 932).
TEST_F(PlansWin32Runner, ConsoleCodePageCharacterSplitBetweenReadsComesOutWhole) {
    if (::GetOEMCP() != 932) {
        GTEST_SKIP() << "the OEM code page is " << ::GetOEMCP() << ", not 932";
    }
    // "日本語" in Shift-JIS, placed so that a character straddles each 255-byte read.
    const std::string japanese = "\x93\xFA\x96\x7B\x8C\xEA";
    std::string bytes(254, 'x');
    bytes += japanese;
    bytes += std::string(254 - 5, 'y');
    bytes += japanese;
    Prints(bytes);
    SetEnvironment(L"ORVALIS_POWERCFG_CHUNK", L"255");
    const std::wstring expected = std::wstring(254, L'x') + L"\u65E5\u672C\u8A9E" +
                                  std::wstring(249, L'y') + L"\u65E5\u672C\u8A9E";
    EXPECT_EQ(Capture(powercfg::List()), expected);
}

TEST_F(PlansWin32Runner, ACommandStillRunningAtTheLimitIsEndedAndGivesNothing) {
    struct Case {
        const wchar_t* behaviour;
        std::chrono::milliseconds limit;
    };
    // Two seconds give the child time to start and log under a loaded Wine; in them
    // the runner reads less than its output bound.
    const Case cases[] = {
        {L"ORVALIS_POWERCFG_HANG", std::chrono::seconds(2)},
        {L"ORVALIS_POWERCFG_ENDLESS", std::chrono::seconds(2)},
        // Ended by the bound on the output kept, long before this limit.
        {L"ORVALIS_POWERCFG_ENDLESS", std::chrono::minutes(2)},
    };
    std::string listing;
    while (listing.size() < 65536) {
        listing += "Power Scheme GUID: 381b4222-f694-41f0-9685-ff5bb260df2e  (Balanced)\r\n";
    }
    Prints(listing); // written in chunks of 4096 bytes, faster than the runner reads
    for (const Case& c : cases) {
        SetEnvironment(c.behaviour, L"1");
        sys::Win32ConsoleRunner limited(c.limit);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(limited.RunCommandCapture(powercfg::List(), {}).empty()) << c.behaviour;
        // Generous, yet well within the two minutes: it ended, and did not wait them out.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1)) << c.behaviour;
        SetEnvironment(c.behaviour, L"");

        const std::vector<PowercfgRun> runs = ReadRuns(log);
        ASSERT_FALSE(runs.empty());
        win32::ScopedHandle child(::OpenProcess(SYNCHRONIZE, FALSE, runs.back().Id));
        if (child) { // an ended process may already be gone
            EXPECT_EQ(::WaitForSingleObject(child.get(), 0), WAIT_OBJECT_0) << c.behaviour;
        }
    }
}

// An inheritable pipe that exists while a run starts (as one another thread makes
// at that moment) does not reach the child: once the program closes its write end,
// the read end is at its end although the child still runs.
TEST_F(PlansWin32Runner, TheChildInheritsItsPipeEndAndNoOtherHandle) {
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
    win32::ScopedHandle otherReader(readEnd);
    win32::ScopedHandle otherWriter(writeEnd);

    SetEnvironment(L"ORVALIS_POWERCFG_HANG", L"1");
    std::stop_source stop;
    std::future<std::wstring> run = std::async(std::launch::async, [&] {
        return runner.RunCommandCapture(powercfg::List(), stop.get_token());
    });
    ASSERT_TRUE(RunsLogged(log, 1));
    otherWriter.reset();
    DWORD available = 0;
    EXPECT_FALSE(::PeekNamedPipe(otherReader.get(), nullptr, 0, nullptr, &available, nullptr));
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_BROKEN_PIPE));
    EXPECT_EQ(run.wait_for(std::chrono::seconds(0)), std::future_status::timeout); // still running
    stop.request_stop();
    EXPECT_TRUE(run.get().empty());
}

// A run cut short ends what its tool started too, not the tool alone.
TEST_F(PlansWin32Runner, ARunCutShortEndsWhatItsToolStarted) {
    SetEnvironment(L"ORVALIS_POWERCFG_HANG", L"1");
    SetEnvironment(L"ORVALIS_POWERCFG_SPAWN", L"1");
    std::stop_source stop;
    std::future<std::wstring> run = std::async(std::launch::async, [&] {
        return runner.RunCommandCapture(powercfg::List(), stop.get_token());
    });
    ASSERT_TRUE(RunsLogged(log, 2)); // the tool and the copy it started
    const std::vector<PowercfgRun> runs = ReadRuns(log);
    ASSERT_EQ(runs[1].ParentId, runs[0].Id);
    win32::ScopedHandle started(::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, runs[1].Id));
    ASSERT_TRUE(started);
    EXPECT_EQ(::WaitForSingleObject(started.get(), 0), DWORD(WAIT_TIMEOUT));

    stop.request_stop();
    EXPECT_TRUE(run.get().empty());
    const DWORD ended = ::WaitForSingleObject(started.get(), 10000);
    EXPECT_EQ(ended, DWORD(WAIT_OBJECT_0));
    if (ended != WAIT_OBJECT_0) {
        ::TerminateProcess(started.get(), 1); // or it would hold the test's output for ever
    }
}

// --- the Active Plan page on the real runner -----------------------------------

// The program's stop ends a run under way long before the runner's own limit.
TEST_F(PlansWin32Runner, ACommandRunningWhenStopIsRequestedIsEndedAndGivesNothing) {
    SetEnvironment(L"ORVALIS_POWERCFG_HANG", L"1");
    sys::Win32ConsoleRunner patient(std::chrono::minutes(2));
    std::stop_source stop;
    const auto start = std::chrono::steady_clock::now();
    std::future<std::wstring> run = std::async(std::launch::async, [&] {
        return patient.RunCommandCapture(powercfg::List(), stop.get_token());
    });
    ASSERT_TRUE(RunsLogged(log, 1)); // under way, however slowly Wine starts it
    stop.request_stop();
    EXPECT_TRUE(run.get().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
    SetEnvironment(L"ORVALIS_POWERCFG_HANG", L"");

    const std::vector<PowercfgRun> runs = ReadRuns(log);
    win32::ScopedHandle child(::OpenProcess(SYNCHRONIZE, FALSE, runs.back().Id));
    if (child) { // an ended process may already be gone
        EXPECT_EQ(::WaitForSingleObject(child.get(), 0), WAIT_OBJECT_0);
    }
}

TEST_F(PlansWin32Runner, TheActivePlanPresenterListsShowsAndSwitchesThroughPowercfg) {
    const std::wstring fixtures = folder + L"\\fixtures";
    ::CreateDirectoryW(fixtures.c_str(), nullptr);
    const std::wstring balanced = L"381b4222-f694-41f0-9685-ff5bb260df2e";
    ASSERT_TRUE(WriteFileBytes(fixtures + L"\\-list.txt", Fixture("vista-list.txt")));
    ASSERT_TRUE(
        WriteFileBytes(fixtures + L"\\_query " + balanced + L".txt", Fixture("vista-query.txt")));
    SetEnvironment(L"ORVALIS_POWERCFG_DIR", fixtures);
    sys::Win32BrightnessDevices displays;
    sys::Win32PowerPrimitives primitives;
    sys::SystemPowerSchemes api(primitives); // Wine's: the powercfg route
    plans_test::MainThread main;
    plans_test::MemoryActivePlanView view;
    ActivePlanPresenter page(view, runner, api, displays, 61, main.Runner());
    page.Refresh();
    main.Settle(page);
    EXPECT_EQ(view.Items,
              (std::vector<std::wstring>{L"High performance", L"Balanced", L"Power saver"}));
    EXPECT_EQ(view.Selected, 1);
    EXPECT_EQ(view.Values[0], L"After 10 mins");
    EXPECT_EQ(view.Values[4], L"5% - 100%");
    view.Selected = 2;
    page.SchemePicked();
    main.Settle(page);
    EXPECT_EQ(view.Values[0], L"Never"); // no fixture for Power saver: nothing printed
    page.ActivateChosenScheme();
    main.Settle(page);

    const std::vector<PowercfgRun> runs = ReadRuns(log);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].Arguments, (std::vector<std::wstring>{L"/query", balanced}));
    EXPECT_EQ(runs[3].Arguments,
              (std::vector<std::wstring>{L"/SETACTIVE", L"a1841308-3541-4fab-bc81-f71556f20b4a"}));
}

// The text in code page `codePage`; empty when some character has no place in it.
std::string InCodePage(const std::wstring& text, unsigned codePage) {
    const int size = static_cast<int>(text.size());
    BOOL lost = FALSE;
    const int length = ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), size,
                                             nullptr, 0, nullptr, &lost);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), size, bytes.data(), length,
                          nullptr, &lost);
    return lost ? std::string() : bytes;
}

// powercfg words its output in the system's language and prints it in the console's
// code page, the OEM one (437 or 850 where the ANSI one is 1252).
TEST_F(PlansWin32Runner, TheActivePlanPresenterReadsOtherLanguagesInTheConsoleCodePage) {
    const std::wstring fixtures = folder + L"\\fixtures";
    ::CreateDirectoryW(fixtures.c_str(), nullptr);
    SetEnvironment(L"ORVALIS_POWERCFG_DIR", fixtures);
    SetEnvironment(L"ORVALIS_POWERCFG_CHUNK", L"7"); // characters split between reads
    const std::wstring balanced = L"381b4222-f694-41f0-9685-ff5bb260df2e";
    int languages = 0;
    plans_test::MainThread main;
    for (const plans_test::LanguageFixture& c : plans_test::OtherLanguages) {
        const std::string suffix = c.suffix;
        const std::string list =
            InCodePage(FromUtf8(Fixture("vista-list" + suffix + ".txt")), ::GetOEMCP());
        const std::string query =
            InCodePage(FromUtf8(Fixture("vista-query" + suffix + ".txt")), ::GetOEMCP());
        if (list.empty() || query.empty()) {
            continue; // the console's code page cannot write this language
        }
        ++languages;
        ASSERT_TRUE(WriteFileBytes(fixtures + L"\\-list.txt", list));
        ASSERT_TRUE(WriteFileBytes(fixtures + L"\\_query " + balanced + L".txt", query));
        sys::Win32BrightnessDevices displays;
        sys::Win32PowerPrimitives primitives;
        sys::SystemPowerSchemes api(primitives); // Wine's: the powercfg route
        plans_test::MemoryActivePlanView view;
        ActivePlanPresenter page(view, runner, api, displays, 61, main.Runner());
        page.Refresh();
        main.Settle(page);
        EXPECT_EQ(view.Items, c.names) << c.suffix;
        EXPECT_EQ(view.Selected, 1) << c.suffix;
        EXPECT_EQ(view.Values[0], L"After 10 mins") << c.suffix;
        EXPECT_EQ(view.Values[4], L"5% - 100%") << c.suffix;
    }
    EXPECT_GE(languages, 1) << "code page " << ::GetOEMCP();
}

// --- the decoder with the system's own code pages --------------------------------

TEST(PlansWin32Decoder, RealMultiByteCodePagesKeepSplitCharactersWhole) {
    struct Case {
        unsigned codePage;
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {932,
         "a\x93\xFA\x96\x7B\x8C\xEA"
         "b",
         L"a\u65E5\u672C\u8A9E"
         L"b"},
        {936,
         "a\xD6\xD0\xCE\xC4"
         "b",
         L"a\u4E2D\u6587"
         L"b"},
        {65001, "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80z", L"a\u00E9\u65E5\U0001F600z"},
        {54936,
         "a\x81\x30\x81\x30\xD6\xD0"
         "b",
         L"a\u0080\u4E2D"
         L"b"},
        {1252, "caf\xE9", L"caf\u00E9"},
    };
    for (const Case& c : cases) {
        if (::MultiByteToWideChar(c.codePage, 0, "a", 1, nullptr, 0) == 0) {
            continue; // not every Wine knows every code page (Wine 8 lacks GB 18030)
        }
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            sys::ChunkDecoder decoder = sys::MakeCodePageDecoder(c.codePage);
            decoder.Append(std::string_view(c.bytes).substr(0, cut));
            decoder.Append(std::string_view(c.bytes).substr(cut));
            EXPECT_EQ(decoder.Finish(), c.text) << c.codePage << " cut at " << cut;
        }
    }
}

// --- brightness and version -----------------------------------------------------

TEST(PlansWin32Brightness, WineGivesNoLevel) {
    sys::Win32BrightnessDevices displays;
    sys::Win32PowerPrimitives primitives;
    sys::SystemPowerSchemes api(primitives); // Wine's: the powercfg route
    sys::OpenedBrightnessDevice opened = displays.OpenBrightnessDevice();
    if (opened.State == sys::BrightnessDeviceState::Open) {
        ASSERT_TRUE(opened.Device);
        EXPECT_FALSE(opened.Device->QueryDisplayBrightness(1));
        EXPECT_FALSE(opened.Device->QueryDisplayBrightness(2));
    } else {
        EXPECT_FALSE(opened.Device);
    }
    // The page then shows "None" in the XP style.
    plans_test::MainThread main;
    plans_test::MemoryActivePlanView view;
    sys::Win32ConsoleRunner runner;
    ActivePlanPresenter page(view, runner, api, displays, 51, main.Runner());
    page.OpenBrightnessDevice();
    page.Refresh();
    main.Settle(page);
    for (PowerSource source : {PowerSource::Ac, PowerSource::Dc}) {
        page.ShowSource(source);
        EXPECT_EQ(view.Value(ValueRow::DisplayBrightness), L"None");
    }
}

// Runs os_version_probe.exe, which Wine tells that it runs on `version`.
int ProbeOsVersion(const wchar_t* version) {
    const std::wstring key = L"Software\\Wine\\AppDefaults\\os_version_probe.exe";
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                          &handle, nullptr) != ERROR_SUCCESS) {
        return -1;
    }
    ::RegSetValueExW(handle, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version),
                     static_cast<DWORD>((wcslen(version) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(handle);

    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring result = std::wstring(temp) + L"orvalis-os-version.txt";
    ::DeleteFileW(result.c_str());
    const std::wstring probe = FolderOf(OwnPath()) + L"\\os_version_probe.exe";
    std::wstring commandLine = L"\"" + probe + L"\" \"" + result + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(probe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process)) {
        return -2;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    const std::string code = ReadFileBytes(result);
    return code.empty() ? -3 : std::stoi(code);
}

TEST(PlansWin32OsVersion, IsTheVersionTheSystemReports) {
    struct Case {
        const wchar_t* version;
        int code;
    };
    const Case cases[] = {
        {L"winxp", 51}, {L"winxp64", 52}, {L"vista", 60},
        {L"win7", 61},  {L"win81", 63},   {L"win10", 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProbeOsVersion(c.version), c.code) << c.version;
    }
    const int own = sys::Win32OsVersion().OsVersionCode();
    EXPECT_GE(own, 60); // either test prefix reports Windows 7 or later
}

} // namespace
