#pragma once

#include <thread>

#include "system/PointerHook.h"

namespace sys {

// WH_MOUSE_LL on a thread of its own with its own message loop. The system drops
// a low-level hook whose thread answers too slowly, so that thread runs nothing
// but the handler. The system keeps one procedure for it: one instance at a time.
class Win32PointerHook : public PointerHook {
public:
    ~Win32PointerHook() override;
    bool Install(Handler handler) override;
    bool Installed() const override;
    void Remove() override;

private:
    std::thread thread_;
    unsigned long threadId_ = 0;
};

} // namespace sys
