// A stand-in for the system's powercfg.exe in the test Wine prefix. It records
// how it was started and prints captured output, as raw bytes.
//
// Environment (all optional):
//   ORVALIS_POWERCFG_LOG     file to which one line per run is appended
//                            (default: powercfg-log.txt beside this program)
//   ORVALIS_POWERCFG_OUTPUT  file whose bytes are printed
//   ORVALIS_POWERCFG_DIR     otherwise, the folder holding one file per command,
//                            named by the arguments joined with spaces, each of
//                            \ / : * ? " < > | turned into _, plus ".txt"
//                            (default: powercfg-fixtures beside this program)
//   ORVALIS_POWERCFG_CHUNK   bytes per write (default 4096)
//   ORVALIS_POWERCFG_STREAM  stdout (default), stderr, or alternate (chunks
//                            alternately to standard output and standard error)
//   ORVALIS_POWERCFG_DELAY_MS waits this long before printing, as a slow
//                            machine's powercfg may
//   ORVALIS_POWERCFG_HANG    when set, never ends after printing
//   ORVALIS_POWERCFG_ENDLESS when set, prints its output again and again, as
//                            fast as the pipe takes it, until a write fails
//   ORVALIS_POWERCFG_SPAWN   when set, first starts a copy of itself (without
//                            this setting) that inherits its handles, as a tool's
//                            helper would
//
// A log line holds tab-separated fields, UTF-8: module=<own path> pid=<own id>
// parent=<parent's file name> parentpid=<id> cwd=<folder> commandline=<as got>
// then arg=<argument> for each argument.
#include <windows.h>

#include <tlhelp32.h>

#include "FileBytes.h"

#include <string>
#include <vector>

namespace {

std::wstring Environment(const wchar_t* name) {
    wchar_t buffer[32768];
    const DWORD length = ::GetEnvironmentVariableW(name, buffer, 32768);
    return length > 0 && length < 32768 ? std::wstring(buffer, length) : std::wstring();
}

std::wstring OwnPath() {
    wchar_t buffer[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::wstring(buffer, length);
}

std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\'));
}

std::string Utf8(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          length, nullptr, nullptr);
    return bytes;
}

struct Parent {
    DWORD Id = 0;
    std::wstring Name;
};

Parent FindParent() {
    Parent parent;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return parent;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    const DWORD self = ::GetCurrentProcessId();
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self) {
            parent.Id = entry.th32ParentProcessID;
        }
    }
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        if (parent.Id != 0 && entry.th32ProcessID == parent.Id) {
            parent.Name = entry.szExeFile;
        }
    }
    ::CloseHandle(snapshot);
    return parent;
}

void AppendLog(const std::wstring& path, const std::wstring& line) {
    HANDLE file = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::string bytes = Utf8(line + L"\n");
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::wstring FixtureName(int argc, wchar_t** argv) {
    std::wstring name;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            name += L' ';
        }
        name += argv[i];
    }
    for (wchar_t& c : name) {
        if (std::wstring(L"\\/:*?\"<>|").find(c) != std::wstring::npos) {
            c = L'_';
        }
    }
    return name + L".txt";
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring self = OwnPath();
    const std::wstring folder = FolderOf(self);

    std::wstring log = Environment(L"ORVALIS_POWERCFG_LOG");
    if (log.empty()) {
        log = folder + L"\\powercfg-log.txt";
    }
    wchar_t cwd[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, cwd);
    const Parent parent = FindParent();
    std::wstring line = L"module=" + self + L"\tpid=" + std::to_wstring(::GetCurrentProcessId()) +
                        L"\tparent=" + parent.Name + L"\tparentpid=" + std::to_wstring(parent.Id) +
                        L"\tcwd=" + cwd + L"\tcommandline=" + ::GetCommandLineW();
    for (int i = 1; i < argc; ++i) {
        line += L"\targ=";
        line += argv[i];
    }
    AppendLog(log, line);

    if (!Environment(L"ORVALIS_POWERCFG_SPAWN").empty()) {
        ::SetEnvironmentVariableW(L"ORVALIS_POWERCFG_SPAWN", nullptr);
        std::wstring commandLine = ::GetCommandLineW();
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION copy{};
        if (::CreateProcessW(self.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &copy)) {
            ::CloseHandle(copy.hThread);
            ::CloseHandle(copy.hProcess);
        }
    }

    std::wstring output = Environment(L"ORVALIS_POWERCFG_OUTPUT");
    if (output.empty()) {
        std::wstring fixtures = Environment(L"ORVALIS_POWERCFG_DIR");
        if (fixtures.empty()) {
            fixtures = folder + L"\\powercfg-fixtures";
        }
        output = fixtures + L"\\" + FixtureName(argc, argv);
    }
    const std::string bytes = ReadFileBytes(output);
    if (const std::wstring delay = Environment(L"ORVALIS_POWERCFG_DELAY_MS"); !delay.empty()) {
        ::Sleep(std::stoul(delay));
    }

    const std::wstring chunkText = Environment(L"ORVALIS_POWERCFG_CHUNK");
    std::size_t chunk = chunkText.empty() ? 4096 : std::stoul(chunkText);
    if (chunk == 0) {
        chunk = 4096;
    }
    const std::wstring stream = Environment(L"ORVALIS_POWERCFG_STREAM");
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
    bool endless = !Environment(L"ORVALIS_POWERCFG_ENDLESS").empty();
    bool toError = stream == L"stderr";
    do {
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            const std::size_t size = std::min(chunk, bytes.size() - at);
            DWORD written = 0;
            if (!::WriteFile(toError ? err : out, bytes.data() + at, static_cast<DWORD>(size),
                             &written, nullptr)) {
                endless = false; // no one reads any more
            }
            if (stream == L"alternate") {
                toError = !toError;
            }
        }
    } while (endless && !bytes.empty());
    if (!Environment(L"ORVALIS_POWERCFG_HANG").empty()) {
        ::Sleep(INFINITE);
    }
    return 0;
}
