#pragma once

#include "system/PointerHook.h"

namespace sys {

// WH_MOUSE_LL. The system keeps one procedure for it, so one instance at a time.
class Win32PointerHook : public PointerHook {
public:
    ~Win32PointerHook() override;
    bool Install(Handler handler) override;
    bool Installed() const override;
    void Remove() override;
};

} // namespace sys
