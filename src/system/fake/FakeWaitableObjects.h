#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "system/WaitableObjects.h"

namespace sys {

// Events and timers in memory, on a virtual clock that the test sets and
// advances. Threads really block in WaitForAny, so every member is safe to call
// from the test while a worker thread waits.
class FakeWaitableObjects : public WaitableObjects {
public:
    struct TimerCall {
        std::string Name; // "SetWaitableTimer" or "CancelWaitableTimer"
        int Timer = 0;    // the timer's number, counted from 1 in creation order
        FileTime Due = 0;
        std::int32_t Period = 0;
        bool Resume = false;
        bool Result = false; // armed, or cancelled
    };

    FakeWaitableObjects();
    ~FakeWaitableObjects() override;

    std::unique_ptr<Event> CreateAutoResetEvent() override;
    std::unique_ptr<WaitableTimer> CreateSynchronizationTimer() override;
    std::optional<std::size_t> WaitForAny(std::span<Waitable* const> objects) override;
    FileTime LocalNow() override;
    FileTime UtcNow() const override;
    std::optional<FileTime> LocalFileTimeToFileTime(FileTime local) override;
    std::wstring TimeOfDayText(FileTime local) override;

    // The clock: UTC now, and the local time's offset from it in file-time ticks.
    void SetClock(FileTime utcNow, std::int64_t localOffset);
    // Moves the clock on; a timer whose due time is reached is signalled.
    void Advance(std::chrono::milliseconds time);

    // Objects created from now on fail to be made (the wait on them fails), or
    // timers refuse to be set, or are set on a machine that no timer can wake.
    std::atomic<bool> FailEventCreation = false;
    std::atomic<bool> FailTimerCreation = false;
    std::atomic<bool> FailTimerSetting = false;
    std::atomic<bool> TimersCannotWake = false;

    // While held, waits take nothing even when an object is signalled, so that
    // a test can signal several objects before a waiting thread sees any.
    void HoldWaits();
    void ReleaseWaits();

    std::vector<TimerCall> TimerCalls() const;
    int TimersCreated() const;
    // Every wait's result in order: the index taken, or nothing when it failed.
    std::vector<std::optional<std::size_t>> WaitResults() const;

private:
    struct State;
    class FakeObject;
    class FakeEvent;
    class FakeTimer;

    std::shared_ptr<State> state_; // shared with the objects, which may outlive this
};

} // namespace sys
