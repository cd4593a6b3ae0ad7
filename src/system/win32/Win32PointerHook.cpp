#include "system/win32/Win32PointerHook.h"

#include <windows.h>

namespace sys {

namespace {

HHOOK hook = nullptr;
PointerHook::Handler handler;

LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code >= 0 && handler) {
        const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        try {
            auto current = handler; // the handler may remove the hook
            current(event.pt.x, event.pt.y);
        } catch (...) {
            // Nothing may unwind into the system's hook chain.
        }
    }
    return ::CallNextHookEx(hook, code, wParam, lParam);
}

} // namespace

Win32PointerHook::~Win32PointerHook() {
    Remove();
}

bool Win32PointerHook::Install(Handler newHandler) {
    if (hook) {
        return false;
    }
    hook = ::SetWindowsHookExW(WH_MOUSE_LL, HookProc, ::GetModuleHandleW(nullptr), 0);
    if (hook) {
        handler = std::move(newHandler);
    }
    return hook != nullptr;
}

bool Win32PointerHook::Installed() const {
    return hook != nullptr;
}

void Win32PointerHook::Remove() {
    if (hook) {
        ::UnhookWindowsHookEx(hook);
        hook = nullptr;
        handler = nullptr;
    }
}

} // namespace sys
