#pragma once

#include "base/WindowId.h"
#include "system/HotKeys.h"
#include "system/PointerHook.h"

namespace app {

// The system-wide ways back to the toolbar: Ctrl+Alt+F5, delivered to the
// toolbar's window, and the pointer hook, which hands on every pointer event of
// the desktop on the hook's own thread. Either may be unavailable; the program
// runs on without it.
class HotKeyAndHook {
public:
    static constexpr int HotKeyId = 0;

    HotKeyAndHook(sys::HotKeys& hotKeys, sys::PointerHook& hook);

    void Install(WindowId window, sys::PointerHook::Handler onPointer);
    // Windows drops a low-level hook that once answered too slowly, without a
    // word, and a hot key taken by another program may be free again: after a
    // resume or an unlock both are set up afresh.
    void Renew();
    void Remove();

private:
    void RegisterHotKey();

    sys::HotKeys& hotKeys_;
    sys::PointerHook& hook_;
    WindowId window_ = 0;
    sys::PointerHook::Handler onPointer_;
    bool hotKeyRegistered_ = false;
};

} // namespace app
