#include "power/WakeUpThread.h"

namespace power {

std::optional<sys::FileTime> WakeUpDueTime(sys::WaitableObjects& objects, std::uint32_t interval) {
    const sys::FileTime local =
        objects.LocalNow() + sys::FileTime(interval) * sys::FileTimeTicksPerSecond;
    return objects.LocalFileTimeToFileTime(local);
}

WakeUpThread::WakeUpThread(sys::WaitableObjects& objects,
                           std::unique_ptr<sys::WaitableTimer> armedTimer, sys::FileTime dueUtc,
                           WakeUpEvent onWakeUp, MainThreadRunner runOnMainThread)
    : objects_(objects), timer_(std::move(armedTimer)), dueUtc_(dueUtc),
      onWakeUp_(std::move(onWakeUp)), runOnMainThread_(std::move(runOnMainThread)),
      stopEvent_(objects.CreateAutoResetEvent()),
      thread_([this](std::stop_token stop) { Execute(stop); }) {}

WakeUpThread::~WakeUpThread() {
    RequestEnd();
    Join();
}

bool WakeUpThread::Stop() {
    if (!armed_.exchange(false)) {
        return false;
    }
    stopEvent_->Set();
    return true;
}

void WakeUpThread::Execute(std::stop_token stop) {
    // In this order, so that a stop request wins over an expiry that came with it.
    sys::Waitable* const objects[] = {stopEvent_.get(), timer_.get()};
    const auto signalled = objects_.WaitForAny(objects);
    if (signalled == 1u) {
        // Unless a stop request took the wake-up as it expired.
        if (armed_.exchange(false)) {
            runOnMainThread_([this] { onWakeUp_(*this); }, stop);
        }
    } else if (signalled == 0u && armed_) {
        // The owner's end, not a stop request: the wake-up stays armed.
    } else {
        // Stopped, or a wait that cannot work: no wake-up is left behind.
        armed_ = false;
        timer_->Cancel();
    }
    std::lock_guard lock(stateMutex_);
    ended_ = true;
    stateChanged_.notify_all();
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

} // namespace power
