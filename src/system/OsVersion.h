#pragma once

#include <cstdint>

namespace sys {

// The version of Windows the system reports to the program.
class OsVersion {
public:
    virtual ~OsVersion() = default;
    // Major version times 10 plus minor version: 51 for XP, 61 for 7, 100 for 10.
    virtual int OsVersionCode() = 0;
    // The user's display language, the language Windows speaks to them, as a Windows
    // language identifier: 0x0407 for German (Germany).
    virtual std::uint16_t DisplayLanguage() = 0;
    // The user's time separator, one character that is not a digit: ":" on most
    // systems, "." in Finnish.
    virtual wchar_t TimeSeparator() = 0;
};

} // namespace sys
