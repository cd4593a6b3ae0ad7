#pragma once

#include "system/HotKeys.h"

namespace sys {

class Win32HotKeys : public HotKeys {
public:
    bool Register(WindowId window, int id, const HotKey& key) override;
    void Unregister(WindowId window, int id) override;
};

} // namespace sys
