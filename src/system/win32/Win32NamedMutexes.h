#pragma once

#include "system/NamedMutexes.h"

namespace sys {

class Win32NamedMutexes : public NamedMutexes {
public:
    NamedMutex CreateNamedMutex(const std::wstring& name) override;
};

} // namespace sys
