#pragma once

#include <chrono>

#include "system/ChunkDecoder.h"
#include "system/ConsoleRunner.h"

namespace sys {

// The tool is run by its full path in the system folder (GetSystemDirectoryW),
// directly with CreateProcessW and without the command interpreter, each
// argument quoted by the standard rules: so no file planted in the program's
// folder, the current folder or C:\ is ever run, and no text read from
// elsewhere reaches an interpreter. It inherits its end of the output pipe and
// nothing else, and runs in a job (`ConsoleChild`): ending a run ends whatever it
// started. Output is read through an anonymous pipe in chunks of at most 255 bytes
// and decoded in the OEM code page (`MakeCodePageDecoder`): a program started
// without a console of its own gets a new console, whose output code page is the OEM one.
// A command that has not finished within `limit`, whether silent or still printing, is ended
// and its output dropped, so a hung tool cannot freeze the program; so is one that prints
// more than a few megabytes, far beyond what any of the tools prints.
class Win32ConsoleRunner : public ConsoleRunner {
public:
    explicit Win32ConsoleRunner(std::chrono::milliseconds limit = std::chrono::seconds(10))
        : limit_(limit) {}
    std::wstring RunCommandCapture(const ConsoleCommand& command, std::stop_token stop) override;

private:
    std::chrono::milliseconds limit_;
};

// A decoder for the chunks of one output in the given code page.
ChunkDecoder MakeCodePageDecoder(unsigned codePage);

} // namespace sys
