#pragma once

#include <string>

#include "system/ConsoleRunner.h"

namespace sys {

// Quotes one argument by the standard Windows rules (those of
// CommandLineToArgvW and the C runtime), so that the program receives exactly
// this text as one argument: backslashes are doubled only before a double
// quote or the closing quote, and a double quote is escaped with a backslash.
inline std::wstring QuoteArgument(const std::wstring& text, bool always = false) {
    if (!always && !text.empty() && text.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return text;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : text) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

// The command line for a program at `programPath` with the command's
// arguments. The program's path is always quoted; it holds no double quote, as
// no Windows path can.
inline std::wstring BuildCommandLine(const std::wstring& programPath,
                                     const ConsoleCommand& command) {
    std::wstring line = L"\"" + programPath + L"\"";
    for (const CommandArgument& argument : command.Arguments) {
        line += L' ';
        line += QuoteArgument(argument.Text, argument.AlwaysQuoted);
    }
    return line;
}

// The command as a person would type it, the tool unquoted: for tests and
// messages, never run.
inline std::wstring CommandText(const ConsoleCommand& command) {
    std::wstring line = command.Tool;
    for (const CommandArgument& argument : command.Arguments) {
        line += L' ';
        line += QuoteArgument(argument.Text, argument.AlwaysQuoted);
    }
    return line;
}

} // namespace sys
