#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "power/MainThreadRunner.h"
#include "power/WakeUpThread.h"
#include "system/PowerCalls.h"
#include "system/WaitableObjects.h"

// The machine's power and log-on actions, and a timer that wakes the machine
// from stand-by or hibernation. Every action reports only whether the system
// did it; one that is not possible on this machine reads as refused.
class PowerManager {
public:
    // How long WaitForWakeUpTimerArming waits at most unless told otherwise.
    static constexpr std::chrono::milliseconds WakeUpArmingLimit{3000};

    PowerManager(MainThreadRunner runOnMainThread, sys::PowerCalls& calls,
                 sys::WaitableObjects& objects);
    PowerManager(const PowerManager&) = delete;
    PowerManager& operator=(const PowerManager&) = delete;
    // Ends and joins the timer threads it started; their kernel timers go with them.
    ~PowerManager();

    bool IsSuspendAllowed();
    bool IsHibernateAllowed();
    bool Suspend(bool force);
    bool Hibernate(bool force);
    bool LockWorkStation();
    bool Shutdown(bool force);
    bool Poweroff(bool force);
    bool Reboot(bool force);
    bool Logoff(bool force);

    // Starts a thread that arms a timer to wake the machine `interval` seconds
    // from the moment it arms it; returns at once, before the arming. False, and
    // nothing done, while a timer is armed.
    bool StartWakeUpTimer(std::uint32_t interval);
    // Asks the armed timer's thread to cancel it and end. False when none is armed.
    bool StopWakeUpTimer();
    bool IsWakeUpTimerEnabled() const { return wakeUpTimerEnabled_; }
    // Waits, at most `limit`, until the most recently started timer thread has
    // armed its timer or failed to: a stand-by or hibernation must not begin
    // before the wake-up is armed. True when it was armed.
    bool WaitForWakeUpTimerArming(std::chrono::milliseconds limit = WakeUpArmingLimit);
    // Returns at once; `then` runs on the main thread once the most recently
    // started timer thread has armed its timer or failed to, or after `limit`,
    // so that a stand-by or hibernation follows the arming without the main
    // thread waiting for it.
    void AfterWakeUpTimerArming(std::function<void()> then,
                                std::chrono::milliseconds limit = WakeUpArmingLimit);
    // The most recently started timer thread, if any.
    const std::shared_ptr<WakeUpThread>& LatestWakeUpThread() const { return latest_; }

    // Raised on the main thread when an armed timer expires; sender is the
    // timer thread object.
    WakeUpEvent OnWakeUp;

private:
    std::atomic<bool> wakeUpTimerEnabled_ = false; // written by the timer threads
    MainThreadRunner runOnMainThread_;
    sys::PowerCalls& calls_;
    sys::WaitableObjects& objects_;
    // Every thread started here that has not been joined yet.
    std::vector<std::shared_ptr<WakeUpThread>> threads_;
    std::shared_ptr<WakeUpThread> latest_;
    // The waits for an arming not yet joined.
    struct ArmingWait {
        std::atomic<bool> Done = false;
        std::jthread Thread;
    };
    std::vector<std::unique_ptr<ArmingWait>> armingWaits_;
};
