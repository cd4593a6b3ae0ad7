#include "system/win32/Win32PointerHook.h"

#include <functional>
#include <semaphore>

#include <windows.h>

namespace sys {

namespace {

// Set before the hook's thread starts and cleared after it has ended.
PointerHook::Handler handler;

LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code >= 0) {
        const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        try {
            handler(event.pt.x, event.pt.y);
        } catch (...) {
            // Nothing may unwind into the system's hook chain.
        }
    }
    // The hook handle is ignored here since Windows NT.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook's thread: installs it, gives its thread id (0 when the system
// refused the hook) and signals `ready`, and keeps a message loop running, as a
// low-level hook needs, until it is asked to quit.
void RunHook(DWORD& threadId, std::binary_semaphore& ready) {
    MSG message;
    // The thread's message queue, so that the quit posted to it is never lost.
    ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    const HHOOK installedHook =
        ::SetWindowsHookExW(WH_MOUSE_LL, HookProc, ::GetModuleHandleW(nullptr), 0);
    threadId = installedHook ? ::GetCurrentThreadId() : 0;
    ready.release();
    if (!installedHook) {
        return;
    }
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&message);
    }
    ::UnhookWindowsHookEx(installedHook);
}

} // namespace

Win32PointerHook::~Win32PointerHook() {
    Remove();
}

bool Win32PointerHook::Install(Handler newHandler) {
    if (thread_.joinable()) {
        return false;
    }
    handler = std::move(newHandler);
    std::binary_semaphore ready(0);
    thread_ = std::thread(RunHook, std::ref(threadId_), std::ref(ready));
    ready.acquire();
    if (threadId_ == 0) {
        thread_.join();
        handler = nullptr;
        return false;
    }
    return true;
}

bool Win32PointerHook::Installed() const {
    return thread_.joinable();
}

void Win32PointerHook::Remove() {
    if (thread_.joinable()) {
        ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        handler = nullptr;
    }
}

} // namespace sys
