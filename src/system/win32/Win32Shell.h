#pragma once

#include "system/Shell.h"

namespace sys {

class Win32Shell : public Shell {
public:
    void Open(WindowId owner, const std::wstring& address) override;
};

} // namespace sys
