#pragma once

#include "system/OsVersion.h"

namespace sys {

// The version the system reports, read once: RtlGetVersion, which (unlike
// GetVersionExW) does not depend on the operating systems the manifest lists.
class Win32OsVersion : public OsVersion {
public:
    Win32OsVersion();
    int OsVersionCode() override { return code_; }
    std::uint16_t DisplayLanguage() override; // GetUserDefaultUILanguage
    wchar_t TimeSeparator() override;         // LOCALE_STIME

private:
    int code_;
};

} // namespace sys
