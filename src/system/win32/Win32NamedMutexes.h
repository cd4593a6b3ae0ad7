#pragma once

#include "system/NamedMutexes.h"

namespace sys {

class Win32NamedMutexes : public NamedMutexes {
public:
    NamedMutex CreateNamedMutex(const std::wstring& name) override;
    void KeepUntilProcessEnds(std::unique_ptr<OwnedHandle> handle) override;
};

} // namespace sys
