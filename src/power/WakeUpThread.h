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

class WakeUpThread;

// A wake-up's report on the main thread; the sender is the timer thread object.
using WakeUpEvent = std::function<void(WakeUpThread& sender)>;

// The due time of a wake-up `interval` seconds from now: the local time now,
// to the millisecond, plus the interval, given to the system as UTC.
std::optional<sys::FileTime> WakeUpDueTime(sys::WaitableObjects& objects, std::uint32_t interval);

// One wake-up: a thread that waits for its start request, arms a waitable timer
// that can wake the machine, and then either cancels it on a stop request or
// reports its expiry on the main thread. It is never armed twice.
class WakeUpThread {
public:
    enum class Arming { Pending, Armed, Failed };

    // Makes the start and stop events and the timer, and starts the thread.
    // `armed` is the owner's flag, set while this thread's timer is armed;
    // `onWakeUp` runs on the main thread, through `runOnMainThread`, when it
    // expires.
    WakeUpThread(sys::WaitableObjects& objects, std::atomic<bool>& armed, WakeUpEvent onWakeUp,
                 MainThreadRunner runOnMainThread);
    WakeUpThread(const WakeUpThread&) = delete;
    WakeUpThread& operator=(const WakeUpThread&) = delete;
    ~WakeUpThread();

    // The delay in seconds, counted from the arming. Set it before Start: the
    // start event hands it over to the thread.
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t interval) { interval_ = interval; }

    void Start();
    void Stop();

    // Waits at most `limit` for the arming to come out either way.
    Arming WaitForArming(std::chrono::milliseconds limit);
    // Waits at most `limit` for the thread to end; true when it has.
    bool WaitUntilEnded(std::chrono::milliseconds limit);
    bool Ended() const;

    // For the owner's end: asks the thread to end, also while it waits to
    // report an expiry to a main thread that will not run it, then joins it.
    void RequestEnd();
    void Join();

private:
    void Execute(std::stop_token stop);
    void Arm();
    void DoWakeUp();
    void Terminate() { terminated_ = true; }
    void Settle(Arming arming);

    sys::WaitableObjects& objects_;
    std::atomic<bool>& armed_;
    WakeUpEvent onWakeUp_;
    MainThreadRunner runOnMainThread_;
    std::uint32_t interval_ = 0;
    std::unique_ptr<sys::Event> startEvent_;
    std::unique_ptr<sys::Event> stopEvent_;
    std::unique_ptr<sys::WaitableTimer> timer_;
    bool terminated_ = false; // the thread's own

    mutable std::mutex stateMutex_;
    std::condition_variable stateChanged_;
    Arming arming_ = Arming::Pending;
    bool ended_ = false;

    std::jthread thread_; // last: starts once everything above is made
};
