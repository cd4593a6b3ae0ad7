#include "app/HotKeyAndHook.h"

namespace app {

HotKeyAndHook::HotKeyAndHook(sys::HotKeys& hotKeys, sys::PointerHook& hook)
    : hotKeys_(hotKeys), hook_(hook) {}

void HotKeyAndHook::Install(WindowId window, sys::PointerHook::Handler onPointer) {
    window_ = window;
    onPointer_ = std::move(onPointer);
    RegisterHotKey();
    hook_.Install(onPointer_);
}

void HotKeyAndHook::RegisterHotKey() {
    hotKeyRegistered_ =
        hotKeys_.Register(window_, HotKeyId, {.Control = true, .Alt = true, .Key = sys::Key::F5});
}

void HotKeyAndHook::Renew() {
    hook_.Remove();
    hook_.Install(onPointer_);
    if (!hotKeyRegistered_) {
        RegisterHotKey();
    }
}

void HotKeyAndHook::Remove() {
    hook_.Remove();
    if (hotKeyRegistered_) {
        hotKeys_.Unregister(window_, HotKeyId);
        hotKeyRegistered_ = false;
    }
}

} // namespace app
