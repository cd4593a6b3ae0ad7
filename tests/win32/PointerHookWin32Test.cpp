#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "system/win32/Win32PointerHook.h"

namespace {

using namespace std::chrono_literals;

// A pointer movement, as the system would report one from the mouse.
void MovePointerTo(int x, int y) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof input);
}

// The main thread runs no message loop while it waits: the hook answers on its
// own thread, so a main thread held up by anything cannot starve it. Removed and
// installed again, as after a resume, it answers again.
TEST(PointerHookWin32, HandlerRunsOnTheHooksOwnThreadWhileTheMainThreadIsHeldUp) {
    sys::Win32PointerHook hook;
    std::mutex mutex;
    std::condition_variable seen;
    int events = 0;
    std::thread::id handlerThread;
    const auto handler = [&](int, int) {
        std::lock_guard lock(mutex);
        ++events;
        handlerThread = std::this_thread::get_id();
        seen.notify_all();
    };
    const auto eventSeen = [&] {
        std::unique_lock lock(mutex);
        return seen.wait_for(lock, 10s, [&] { return events > 0; });
    };

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(hook.Install(handler));
        EXPECT_FALSE(hook.Install(handler));
        {
            std::lock_guard lock(mutex);
            events = 0;
        }
        MovePointerTo(100 + round * 50, 100);
        ASSERT_TRUE(eventSeen()) << round;
        {
            std::lock_guard lock(mutex);
            EXPECT_NE(handlerThread, std::this_thread::get_id());
        }
        hook.Remove();
        EXPECT_FALSE(hook.Installed());
    }
}

} // namespace
