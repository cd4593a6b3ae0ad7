#include <gtest/gtest.h>

#include <windows.h>

#include "system/win32/Win32WaitableObjects.h"

namespace {

sys::FileTime UtcNow() {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    return (sys::FileTime(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

TEST(WaitableObjectsWin32, TheLowestSignalledObjectIsTakenAndResets) {
    sys::Win32WaitableObjects objects;
    auto start = objects.CreateAutoResetEvent();
    auto stop = objects.CreateAutoResetEvent();
    auto timer = objects.CreateSynchronizationTimer();
    sys::Waitable* const all[] = {start.get(), stop.get(), timer.get()};

    ASSERT_NE(timer->Set(UtcNow(), 0, true), sys::TimerArming::Failed); // due now: expires at once
    ASSERT_TRUE(stop->Set());
    ASSERT_TRUE(start->Set());
    EXPECT_EQ(objects.WaitForAny(all), 0u);
    EXPECT_EQ(objects.WaitForAny(all), 1u);
    EXPECT_EQ(objects.WaitForAny(all), 2u);

    // Nothing is left signalled: a timer due in an hour, cancelled, lets the
    // stop event through alone.
    ASSERT_NE(timer->Set(UtcNow() + 3600 * sys::FileTimeTicksPerSecond, 0, true),
              sys::TimerArming::Failed);
    ASSERT_TRUE(timer->Cancel());
    ASSERT_TRUE(stop->Set());
    EXPECT_EQ(objects.WaitForAny(all), 1u);
}

TEST(WaitableObjectsWin32, AWaitOnSomethingThatIsNoKernelObjectFails) {
    sys::Win32WaitableObjects objects;
    auto event = objects.CreateAutoResetEvent();
    struct Stranger : sys::Waitable {
    } stranger;
    sys::Waitable* const list[] = {event.get(), &stranger};
    ASSERT_TRUE(event->Set());
    EXPECT_EQ(objects.WaitForAny(list), std::nullopt);
}

// Wine 8 arms a resuming timer but sets ERROR_TIMER_RESUME_IGNORED (722), not
// the documented ERROR_NOT_SUPPORTED: only the documented code reads as a
// machine that cannot be woken.
TEST(WaitableObjectsWin32, WineArmsAResumingTimerAsOneThatCanWake) {
    sys::Win32WaitableObjects objects;
    auto timer = objects.CreateSynchronizationTimer();
    const sys::FileTime due = UtcNow() + 3600 * sys::FileTimeTicksPerSecond;
    EXPECT_EQ(timer->Set(due, 0, true), sys::TimerArming::Armed);
    constexpr DWORD TimerResumeIgnored = 722; // ERROR_TIMER_RESUME_IGNORED, not in mingw-w64
    EXPECT_EQ(::GetLastError(), TimerResumeIgnored);
    EXPECT_EQ(timer->Set(due, 0, false), sys::TimerArming::Armed);
}

TEST(WaitableObjectsWin32, LocalNowGoesBackToUtcNow) {
    sys::Win32WaitableObjects objects;
    const sys::FileTime before = UtcNow() - UtcNow() % sys::FileTimeTicksPerMillisecond;
    const auto utc = objects.LocalFileTimeToFileTime(objects.LocalNow());
    const sys::FileTime after = objects.UtcNow();
    ASSERT_TRUE(utc);
    EXPECT_GE(*utc, before);
    EXPECT_LE(*utc, after);
    EXPECT_EQ(*utc % sys::FileTimeTicksPerMillisecond, 0u);
}

} // namespace
