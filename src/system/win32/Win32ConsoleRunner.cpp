#include "system/win32/Win32ConsoleRunner.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "system/CommandLineQuoting.h"
#include "system/win32/ConsoleChild.h"
#include "win32/ScopedHandles.h"
#include "win32/SystemFolder.h"

namespace sys {

namespace {

constexpr UINT Gb18030CodePage = 54936;

// A file name with no folder, drive or quote in it.
bool IsBareFileName(const std::wstring& name) {
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/:\"") == std::wstring::npos;
}

// The tools run here print tens of kilobytes at most: more than this is a tool gone
// wrong, and keeping it would only use up memory.
constexpr std::size_t OutputBound = 4 * 1024 * 1024;

// A time limit from now on, counted with GetTickCount (there is no 64-bit count on
// XP): the elapsed time is an unsigned difference, right across the count's wrap.
class Deadline {
public:
    explicit Deadline(DWORD milliseconds) : start_(::GetTickCount()), limit_(milliseconds) {}
    // Milliseconds left, 0 once the limit has passed.
    DWORD Left() const {
        const DWORD elapsed = ::GetTickCount() - start_;
        return elapsed < limit_ ? limit_ - elapsed : 0;
    }

private:
    DWORD start_;
    DWORD limit_;
};

// Reads the child's output into `decoder` until every writer has closed the pipe, and
// then gives true; false when the deadline passes, `stop` is requested or the output
// outgrows its bound first. The pipe is peeked so that no read blocks, and the deadline
// and the stop are checked before every read: neither a child that stays silent nor one
// that never stops printing can hold the caller beyond them.
bool ReadToEnd(HANDLE pipe, HANDLE process, const Deadline& deadline, std::stop_token stop,
               ChunkDecoder& decoder) {
    char buffer[256];
    std::size_t kept = 0;
    while (deadline.Left() > 0 && !stop.stop_requested() && kept <= OutputBound) {
        DWORD available = 0;
        if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) {
            return true; // every writer has closed its end: all output is in
        }
        if (available == 0) {
            if (::WaitForSingleObject(process, 10) == WAIT_OBJECT_0) {
                ::Sleep(10); // the pipe may still be held by what the child started
            }
            continue;
        }
        DWORD read = 0;
        if (!::ReadFile(pipe, buffer, std::min<DWORD>(available, 255), &read, nullptr) ||
            read == 0) {
            return true;
        }
        buffer[read] = '\0';
        decoder.Append(std::string_view(buffer, read));
        kept += read;
    }
    return false;
}

} // namespace

ChunkDecoder MakeCodePageDecoder(unsigned codePage) {
    CharacterForm form = CharacterForm::SingleByte;
    CPINFO info{};
    if (codePage == CP_UTF8) {
        form = CharacterForm::Utf8;
    } else if (codePage == Gb18030CodePage) {
        form = CharacterForm::Gb18030;
    } else if (::GetCPInfo(codePage, &info) && info.MaxCharSize == 2) {
        form = CharacterForm::DoubleByte;
    }
    auto isLeadByte = [codePage](unsigned char byte) {
        return ::IsDBCSLeadByteEx(codePage, byte) != FALSE;
    };
    auto decode = [codePage](std::string_view bytes) {
        std::wstring text;
        if (bytes.empty()) {
            return text;
        }
        const int size = static_cast<int>(bytes.size());
        const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
        if (length > 0) {
            text.resize(static_cast<std::size_t>(length));
            ::MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
        }
        return text;
    };
    return ChunkDecoder(form, isLeadByte, decode);
}

std::wstring Win32ConsoleRunner::RunCommandCapture(const ConsoleCommand& command,
                                                   std::stop_token stop) {
    if (!IsBareFileName(command.Tool)) {
        return {};
    }
    const std::wstring folder = win32::SystemFolder();
    if (folder.empty()) {
        return {};
    }
    const std::wstring program = folder + L"\\" + command.Tool;
    std::wstring commandLine = BuildCommandLine(program, command);

    // Neither end is inheritable: the child is handed the write end alone, and no
    // other child started meanwhile gets either.
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, nullptr, 0)) {
        return {};
    }
    win32::ScopedHandle reader(readEnd);
    win32::ScopedHandle writer(writeEnd);
    // The child starts in the system folder.
    ConsoleChild child(program, std::move(commandLine), folder, writer.get());
    // From here only the child holds the write end: the read end reports the
    // end of data once the child (and what it started) has ended.
    writer.reset();
    if (!child) {
        return {};
    }

    const Deadline deadline(static_cast<DWORD>(limit_.count()));
    ChunkDecoder decoder = MakeCodePageDecoder(::GetOEMCP());
    if (!ReadToEnd(reader.get(), child.Process(), deadline, stop, decoder) ||
        ::WaitForSingleObject(child.Process(), deadline.Left()) != WAIT_OBJECT_0) {
        child.End();
        return {};
    }
    return decoder.Finish();
}

} // namespace sys
