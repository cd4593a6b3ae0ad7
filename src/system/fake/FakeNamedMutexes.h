#pragma once

#include <memory>
#include <set>
#include <vector>

#include "system/NamedMutexes.h"

namespace sys {

// Named mutexes of one simulated logon session.
class FakeNamedMutexes : public NamedMutexes {
public:
    NamedMutex CreateNamedMutex(const std::wstring& name) override;
    void KeepUntilProcessEnds(std::unique_ptr<OwnedHandle> handle) override;

    std::set<std::wstring> HeldElsewhere; // names another process holds
    bool FailCreation = false;
    // The names of the handles open now, one entry a handle.
    std::multiset<std::wstring> Open;
    // Handed to the end of the process, which this fake's life stands for.
    std::vector<std::unique_ptr<OwnedHandle>> KeptUntilProcessEnds;
};

} // namespace sys
