#include "power/TWakeUpTimer.h"

#include "power/TPowerManager.h"
#include "toolkit/Application.h"

std::optional<sys::FileTime> WakeUpDueTime(sys::WaitableObjects& objects, std::uint32_t interval) {
    const sys::FileTime local =
        objects.LocalNow() + sys::FileTime(interval) * sys::FileTimeTicksPerSecond;
    return objects.LocalFileTimeToFileTime(local);
}

TWakeUpTimer::TWakeUpTimer(TPowerManager& AThreadOwner)
    : ThreadOwner(AThreadOwner), FStartEvent(AThreadOwner.objects_.CreateAutoResetEvent()),
      FStopEvent(AThreadOwner.objects_.CreateAutoResetEvent()),
      FTimer(AThreadOwner.objects_.CreateSynchronizationTimer()),
      thread_([this](std::stop_token stop) { Execute(stop); }) {}

TWakeUpTimer::~TWakeUpTimer() {
    RequestEnd();
    Join();
}

void TWakeUpTimer::Start() {
    FStartEvent->Set();
}

void TWakeUpTimer::Stop() {
    FStopEvent->Set();
}

void TWakeUpTimer::Execute(std::stop_token stop) {
    // In this order, so that a start request wins over a stop request, and a
    // stop request over an expiry, when they come together.
    sys::Waitable* const objects[] = {FStartEvent.get(), FStopEvent.get(), FTimer.get()};
    while (!terminated_ && !stop.stop_requested()) {
        const auto signalled = ThreadOwner.objects_.WaitForAny(objects);
        if (!signalled) {
            break; // an object could not be made, and every further wait would fail too
        }
        switch (*signalled) {
        case 0:
            Arm();
            break;
        case 1:
            ThreadOwner.FWakeUpTimerEnabled = false;
            FTimer->Cancel();
            Terminate();
            break;
        case 2:
            Terminate();
            ThreadOwner.FWakeUpTimerEnabled = false;
            ThreadOwner.application_.RunOnMainThread([this] { DoWakeUp(); }, stop);
            break;
        }
    }
    std::lock_guard lock(stateMutex_);
    if (arming_ == Arming::Pending) {
        arming_ = Arming::Failed;
    }
    ended_ = true;
    stateChanged_.notify_all();
}

void TWakeUpTimer::Arm() {
    const auto due = WakeUpDueTime(ThreadOwner.objects_, FInterval);
    if (due && FTimer->Set(*due, 0, true)) {
        ThreadOwner.FWakeUpTimerEnabled = true;
        Settle(Arming::Armed);
    } else {
        // Nothing is armed: end, so that the next request is not refused.
        Terminate();
        Settle(Arming::Failed);
    }
}

void TWakeUpTimer::DoWakeUp() {
    if (ThreadOwner.OnWakeUp) {
        ThreadOwner.OnWakeUp(*this);
    }
}

void TWakeUpTimer::Settle(Arming arming) {
    std::lock_guard lock(stateMutex_);
    arming_ = arming;
    stateChanged_.notify_all();
}

TWakeUpTimer::Arming TWakeUpTimer::WaitForArming(std::chrono::milliseconds limit) {
    std::unique_lock lock(stateMutex_);
    stateChanged_.wait_for(lock, limit, [this] { return arming_ != Arming::Pending; });
    return arming_;
}

bool TWakeUpTimer::WaitUntilEnded(std::chrono::milliseconds limit) {
    std::unique_lock lock(stateMutex_);
    return stateChanged_.wait_for(lock, limit, [this] { return ended_; });
}

bool TWakeUpTimer::Ended() const {
    std::lock_guard lock(stateMutex_);
    return ended_;
}

void TWakeUpTimer::RequestEnd() {
    thread_.request_stop();
    FStopEvent->Set();
}

void TWakeUpTimer::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
