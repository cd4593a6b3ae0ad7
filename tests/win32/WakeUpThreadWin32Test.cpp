/*
 * Runs a PowerManager with real timers and a real message loop, but with power actions replaced by
 * a test double. A wake-up passes from the timer thread through RunOnMainThread to OnWakeUp, which
 * records what it sees and starts a short grace timer that ends the loop. The tests start or stop
 * a timer, run the loop where a report could come, and then read the records.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <memory>

#include "NoPowerActions.h"
#include "power/PowerManager.h"
#include "power/WakeUpThread.h"
#include "system/power/SystemPowerCalls.h"
#include "system/win32/Win32WaitableObjects.h"
#include "toolkit/Application.h"
#include "toolkit/Timer.h"
#include "toolkit/win32/Win32Platform.h"

using namespace power;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// An upper limit for a slow machine, not an expected time: after a wake-up the loop ends with the
// grace timer.
constexpr auto Patience = 10s;

// The real timer thread on real kernel objects, reporting through the real
// message loop of the main thread.
class WakeUpTimerWin32 : public testing::Test {
protected:
    WakeUpTimerWin32() {
        manager->OnWakeUp = [this](WakeUpThread& sender) {
            ++wakeUps;
            reportedBy = &sender;
            handlerThread = ::GetCurrentThreadId();
            wokeAt = Clock::now();
            // Read inside the handler, because the test wants the state at the moment of the
            // report, not after the loop.
            enabledInHandler = manager->IsWakeUpTimerEnabled();
            grace.SetEnabled(true);
        };
        // After a wake-up the loop runs on a little, to show that no second one follows.
        grace.SetEnabled(false);
        grace.SetInterval(500);
        grace.OnTimer = [this](toolkit::Component&) { application.Terminate(); };
    }
    // The manager goes first, while the application its callback uses is still whole.
    ~WakeUpTimerWin32() override {
        manager.reset();
        // The loop ends on its flag and leaves the quit message queued.
        MSG message;
        // The queue belongs to the thread, which the next test shares, so a quit message left in
        // it could end that test's loop early.
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    // Runs the message loop until the grace after a wake-up, or `limit`, is over.
    void RunLoop(std::chrono::milliseconds limit) {
        toolkit::Timer guard(application);
        guard.SetInterval(unsigned(limit.count()));
        guard.OnTimer = [this](toolkit::Component&) { application.Terminate(); };
        application.Run();
    }

    test::NoPowerActions calls;
    sys::SystemPowerCalls power{calls};
    sys::Win32WaitableObjects objects;
    toolkit::Win32Platform platform{L"OrvalisTest"};
    toolkit::Application application{platform};
    toolkit::Timer grace{application};
    // The callback hands over the stop token with the work, so a thread waiting for the main
    // thread can be told to give up.
    std::unique_ptr<PowerManager> manager = std::make_unique<PowerManager>(
        [this](std::function<void()> work, std::stop_token stop) {
            return application.RunOnMainThread(std::move(work), stop);
        },
        power, objects);

    int wakeUps = 0;
    WakeUpThread* reportedBy = nullptr;
    DWORD handlerThread = 0;
    Clock::time_point wokeAt;
    // Starts as true, so that only a handler that ran and read false can satisfy the test.
    bool enabledInHandler = true;
};

TEST_F(WakeUpTimerWin32, ATimerDueNowWakesUpOnceOnTheMainThread) {
    ASSERT_EQ(manager->StartWakeUpTimer(0), WakeUpArming::Armed);
    RunLoop(Patience);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(handlerThread, ::GetCurrentThreadId());
    EXPECT_EQ(reportedBy, manager->LatestWakeUpThread().get());
    EXPECT_FALSE(enabledInHandler);
    EXPECT_TRUE(manager->LatestWakeUpThread()->WaitUntilEnded(Patience));
}

TEST_F(WakeUpTimerWin32, ATimerDueInOneSecondWakesUpOnceAfterIt) {
    const auto started = Clock::now();
    ASSERT_EQ(manager->StartWakeUpTimer(1), WakeUpArming::Armed);
    EXPECT_TRUE(manager->IsWakeUpTimerEnabled());
    // A second start is refused while the first timer is armed, and the single wake-up below shows
    // that it added none.
    EXPECT_EQ(manager->StartWakeUpTimer(1), WakeUpArming::Refused);
    RunLoop(Patience);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(handlerThread, ::GetCurrentThreadId());
    // The due time is taken to the millisecond.
    EXPECT_GE(wokeAt - started, 900ms);
    EXPECT_FALSE(manager->IsWakeUpTimerEnabled());
}

TEST_F(WakeUpTimerWin32, AStoppedTimerNeverWakesUp) {
    ASSERT_EQ(manager->StartWakeUpTimer(1), WakeUpArming::Armed);
    EXPECT_TRUE(manager->StopWakeUpTimer());
    ASSERT_TRUE(manager->LatestWakeUpThread()->WaitUntilEnded(Patience));
    EXPECT_FALSE(manager->IsWakeUpTimerEnabled());
    // Two seconds run well past the one-second due time, and the loop must run, since a stray
    // wake-up could only be reported through it.
    RunLoop(2s);
    EXPECT_EQ(wakeUps, 0);
}

TEST_F(WakeUpTimerWin32, TheEndOfTheProgramDoesNotWaitForAnArmedTimer) {
    ASSERT_EQ(manager->StartWakeUpTimer(3600), WakeUpArming::Armed);
    // Taken before the reset, as the manager cannot be asked for it afterwards.
    const auto thread = manager->LatestWakeUpThread();
    manager.reset();
    // Asked without waiting: the reset itself must have ended the thread, an hour before the timer
    // was due.
    EXPECT_TRUE(thread->Ended());
}

} // namespace
