#include "power/WakeUpThread.h"

std::optional<sys::FileTime> WakeUpDueTime(sys::WaitableObjects& objects, std::uint32_t interval) {
    const sys::FileTime local =
        objects.LocalNow() + sys::FileTime(interval) * sys::FileTimeTicksPerSecond;
    return objects.LocalFileTimeToFileTime(local);
}

WakeUpThread::WakeUpThread(sys::WaitableObjects& objects, std::atomic<bool>& armed,
                           WakeUpEvent onWakeUp, MainThreadRunner runOnMainThread)
    : objects_(objects), armed_(armed), onWakeUp_(std::move(onWakeUp)),
      runOnMainThread_(std::move(runOnMainThread)), startEvent_(objects.CreateAutoResetEvent()),
      stopEvent_(objects.CreateAutoResetEvent()), timer_(objects.CreateSynchronizationTimer()),
      thread_([this](std::stop_token stop) { Execute(stop); }) {}

WakeUpThread::~WakeUpThread() {
    RequestEnd();
    Join();
}

void WakeUpThread::Start() {
    startEvent_->Set();
}

void WakeUpThread::Stop() {
    stopEvent_->Set();
}

void WakeUpThread::Execute(std::stop_token stop) {
    // In this order, so that a start request wins over a stop request, and a
    // stop request over an expiry, when they come together.
    sys::Waitable* const objects[] = {startEvent_.get(), stopEvent_.get(), timer_.get()};
    while (!terminated_ && !stop.stop_requested()) {
        const auto signalled = objects_.WaitForAny(objects);
        if (!signalled) {
            break; // an object could not be made, and every further wait would fail too
        }
        switch (*signalled) {
        case 0:
            Arm();
            break;
        case 1:
            armed_ = false;
            timer_->Cancel();
            Terminate();
            break;
        case 2:
            Terminate();
            armed_ = false;
            runOnMainThread_([this] { DoWakeUp(); }, stop);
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

void WakeUpThread::Arm() {
    const auto due = WakeUpDueTime(objects_, interval_);
    if (due && timer_->Set(*due, 0, true)) {
        armed_ = true;
        Settle(Arming::Armed);
    } else {
        // Nothing is armed: end, so that the next request is not refused.
        Terminate();
        Settle(Arming::Failed);
    }
}

void WakeUpThread::DoWakeUp() {
    onWakeUp_(*this);
}

void WakeUpThread::Settle(Arming arming) {
    std::lock_guard lock(stateMutex_);
    arming_ = arming;
    stateChanged_.notify_all();
}

WakeUpThread::Arming WakeUpThread::WaitForArming(std::chrono::milliseconds limit) {
    std::unique_lock lock(stateMutex_);
    stateChanged_.wait_for(lock, limit, [this] { return arming_ != Arming::Pending; });
    return arming_;
}

bool WakeUpThread::WaitUntilEnded(std::chrono::milliseconds limit) {
    std::unique_lock lock(stateMutex_);
    return stateChanged_.wait_for(lock, limit, [this] { return ended_; });
}

bool WakeUpThread::Ended() const {
    std::lock_guard lock(stateMutex_);
    return ended_;
}

void WakeUpThread::RequestEnd() {
    thread_.request_stop();
    stopEvent_->Set();
}

void WakeUpThread::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
