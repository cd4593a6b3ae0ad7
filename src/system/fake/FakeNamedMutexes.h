#pragma once

#include <set>

#include "system/NamedMutexes.h"

namespace sys {

// Named mutexes of one simulated logon session.
class FakeNamedMutexes : public NamedMutexes {
public:
    NamedMutex CreateNamedMutex(const std::wstring& name) override;

    std::set<std::wstring> HeldElsewhere; // names another process holds
    bool FailCreation = false;
    int OpenHandles = 0;
};

} // namespace sys
