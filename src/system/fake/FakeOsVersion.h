#pragma once

#include "system/OsVersion.h"

namespace sys {

class FakeOsVersion : public OsVersion {
public:
    int OsVersionCode() override { return Code; }
    std::uint16_t DisplayLanguage() override { return Language; }
    wchar_t TimeSeparator() override { return Separator; }

    int Code = 61;                   // Windows 7
    std::uint16_t Language = 0x0409; // English (United States)
    wchar_t Separator = L':';
};

} // namespace sys
