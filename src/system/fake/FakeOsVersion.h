#pragma once

#include "system/OsVersion.h"

namespace sys {

class FakeOsVersion : public OsVersion {
public:
    int OsVersionCode() override { return Code; }

    int Code = 61; // Windows 7
};

} // namespace sys
