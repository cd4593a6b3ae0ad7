#pragma once

#include <memory>
#include <string>

#include "system/OwnedHandle.h"

namespace sys {

struct NamedMutex {
    std::unique_ptr<OwnedHandle> Handle; // null when the mutex could not be created
    bool AlreadyExisted = false;
};

class NamedMutexes {
public:
    virtual ~NamedMutexes() = default;
    // Creates (or opens) the named mutex, not owned by the caller.
    virtual NamedMutex CreateNamedMutex(const std::wstring& name) = 0;
    // Leaves the handle open until the process ends, when the system closes it.
    virtual void KeepUntilProcessEnds(std::unique_ptr<OwnedHandle> handle) = 0;
};

} // namespace sys
