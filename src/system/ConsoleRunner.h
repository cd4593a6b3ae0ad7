#pragma once

#include <stop_token>
#include <string>
#include <vector>

namespace sys {

// One argument of a console command.
struct CommandArgument {
    std::wstring Text;
    // Always between double quotes (as scheme names are passed); otherwise
    // quoted only where the standard rules need it.
    bool AlwaysQuoted = false;

    bool operator==(const CommandArgument&) const = default;
};

// A system console tool and its arguments. The tool is a bare file name
// ("powercfg.exe") that is looked for in the system folder only.
struct ConsoleCommand {
    std::wstring Tool;
    std::vector<CommandArgument> Arguments;

    bool operator==(const ConsoleCommand&) const = default;
};

// Runs a console command with no visible window and captures what it
// prints.
class ConsoleRunner {
public:
    virtual ~ConsoleRunner() = default;
    // Runs the command to its end and returns everything it wrote to its
    // standard output and standard error, decoded in the code page console
    // programs write in (the OEM code page). A command that cannot be started
    // gives the empty text, as one that printed nothing does. Blocks until the
    // command has ended, but not for ever: a command still running after a
    // bounded wait, or when `stop` is requested, is ended and gives the empty text.
    virtual std::wstring RunCommandCapture(const ConsoleCommand& command, std::stop_token stop) = 0;
};

} // namespace sys
