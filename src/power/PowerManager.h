#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "power/MainThreadRunner.h"
#include "power/WakeUpThread.h"
#include "system/PowerCalls.h"
#include "system/WaitableObjects.h"

namespace power {

// What became of a request for a wake-up.
enum class WakeUpArming {
    Armed,
    Refused,    // one is armed already, and keeps its due time
    CannotWake, // this machine cannot be woken by a timer: nothing is armed
    Failed,     // the system armed nothing
};

// The machine's power and log-on actions, and a timer that wakes the machine
// from stand-by or hibernation. Every action reports only whether the system
// did it; one that is not possible on this machine reads as refused.
class PowerManager {
public:
    PowerManager(MainThreadRunner runOnMainThread, sys::PowerCalls& calls,
                 sys::WaitableObjects& objects);
    PowerManager(const PowerManager&) = delete;
    PowerManager& operator=(const PowerManager&) = delete;
    // Ends and joins the timer threads it started, without cancelling an armed
    // wake-up: the program's end leaves it to the system.
    ~PowerManager();

    bool IsSuspendAllowed();
    bool IsHibernateAllowed();
    bool HasModernStandby();
    bool Suspend(bool force);
    bool Hibernate(bool force);
    bool LockWorkStation();
    bool Shutdown(bool force);
    bool Poweroff(bool force);
    bool Reboot(bool force);
    bool Logoff(bool force);

    // Arms a timer to wake the machine `interval` seconds from now, at once, and
    // starts a thread that waits for its expiry. One at a time.
    WakeUpArming StartWakeUpTimer(std::uint32_t interval);
    // Cancels the armed timer. False when none is armed.
    bool StopWakeUpTimer();
    // Cancels the armed timer unless its due time has come: a wake-up that has
    // come needs no stopping, and its report is still to follow.
    bool StopWakeUpTimerBeforeDue();
    bool IsWakeUpTimerEnabled() const { return latest_ && latest_->Armed(); }
    // The most recently started timer thread, if any.
    const std::shared_ptr<WakeUpThread>& LatestWakeUpThread() const { return latest_; }

    // Raised on the main thread when an armed timer expires; sender is the
    // timer thread object.
    WakeUpEvent OnWakeUp;

private:
    MainThreadRunner runOnMainThread_;
    sys::PowerCalls& calls_;
    sys::WaitableObjects& objects_;
    // Every thread started here that has not been joined yet: one that has
    // expired may still wait for the main thread to take its report.
    std::vector<std::shared_ptr<WakeUpThread>> threads_;
    std::shared_ptr<WakeUpThread> latest_;
};

} // namespace power
