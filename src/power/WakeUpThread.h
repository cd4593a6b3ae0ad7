#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "power/MainThreadRunner.h"
#include "system/WaitableObjects.h"

namespace power {

class WakeUpThread;

// A wake-up's report on the main thread; the sender is the timer thread object.
using WakeUpEvent = std::function<void(WakeUpThread& sender)>;

// The due time of a wake-up `interval` seconds from now: the local time now,
// to the millisecond, plus the interval, given to the system as UTC.
std::optional<sys::FileTime> WakeUpDueTime(sys::WaitableObjects& objects, std::uint32_t interval);

// One armed wake-up: a thread that waits on a timer armed before it started,
// and then either cancels it on a stop request or reports its expiry on the
// main thread. It is never armed again.
class WakeUpThread {
public:
    // Makes the stop event and starts the thread. `onWakeUp` runs on the main
    // thread, through `runOnMainThread`, when the timer expires.
    WakeUpThread(sys::WaitableObjects& objects, std::unique_ptr<sys::WaitableTimer> armedTimer,
                 sys::FileTime dueUtc, WakeUpEvent onWakeUp, MainThreadRunner runOnMainThread);
    WakeUpThread(const WakeUpThread&) = delete;
    WakeUpThread& operator=(const WakeUpThread&) = delete;
    ~WakeUpThread();

    sys::FileTime DueUtc() const { return dueUtc_; }
    // From the arming until a stop request or the expiry.
    bool Armed() const { return armed_; }
    // Cancels the wake-up: no report follows. False when it is no longer armed,
    // for it expired or was stopped before.
    bool Stop();

    // Waits at most `limit` for the thread to end; true when it has.
    bool WaitUntilEnded(std::chrono::milliseconds limit);
    bool Ended() const;

    // For the owner's end: asks the thread to end, also while it waits to
    // report an expiry to a main thread that will not run it, then joins it.
    // An armed wake-up is left armed.
    void RequestEnd();
    void Join();

private:
    void Execute(std::stop_token stop);

    sys::WaitableObjects& objects_;
    std::unique_ptr<sys::WaitableTimer> timer_;
    const sys::FileTime dueUtc_;
    WakeUpEvent onWakeUp_;
    MainThreadRunner runOnMainThread_;
    std::unique_ptr<sys::Event> stopEvent_;
    // Taken whole by whichever comes first, the stop request or the expiry, so
    // that a stopped wake-up is never reported.
    std::atomic<bool> armed_ = true;

    mutable std::mutex stateMutex_;
    std::condition_variable stateChanged_;
    bool ended_ = false;

    std::jthread thread_; // last: starts once everything above is made
};

} // namespace power
