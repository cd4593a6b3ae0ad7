#pragma once

#include "system/ChunkDecoder.h"
#include "system/ConsoleRunner.h"

namespace sys {

// The tool is run by its full path in the system folder (GetSystemDirectoryW),
// directly with CreateProcessW and without the command interpreter, each
// argument quoted by the standard rules: so no file planted in the program's
// folder, the current folder or C:\ is ever run, and no text read from
// elsewhere reaches an interpreter. Output is read through an anonymous pipe in chunks of at most
// 255 bytes and decoded in the ANSI code page (`MakeCodePageDecoder`).
class Win32ConsoleRunner : public ConsoleRunner {
public:
    std::wstring RunCommandCapture(const ConsoleCommand& command) override;
};

// A decoder for the chunks of one output in the given code page.
ChunkDecoder MakeCodePageDecoder(unsigned codePage);

} // namespace sys
