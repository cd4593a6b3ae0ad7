#pragma once

namespace sys {

// The version of Windows the system reports to the program.
class OsVersion {
public:
    virtual ~OsVersion() = default;
    // Major version times 10 plus minor version: 51 for XP, 61 for 7, 100 for 10.
    virtual int OsVersionCode() = 0;
};

} // namespace sys
