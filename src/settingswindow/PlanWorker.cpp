#include "settingswindow/PlanWorker.h"

namespace settingswindow {

PlanWorker::PlanWorker(power::MainThreadRunner runOnMainThread)
    : runOnMainThread_(std::move(runOnMainThread)),
      thread_([this](std::stop_token stop) { Execute(stop); }) {}

PlanWorker::~PlanWorker() {
    thread_.request_stop();
    thread_.join();
}

void PlanWorker::Queue(Job job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ++unfinished_;
    queued_.notify_one();
}

void PlanWorker::FinishWithin(std::chrono::milliseconds limit) {
    thread_.request_stop();
    std::unique_lock lock(mutex_);
    finished_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

bool PlanWorker::Busy() const {
    std::lock_guard lock(mutex_);
    return unfinished_ > 0;
}

void PlanWorker::Execute(std::stop_token stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, stop, [this] { return !jobs_.empty(); });
            if (jobs_.empty()) {
                return; // asked to end, and nothing is left to run
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::function<void()> result = job();
        if (result && !stop.stop_requested()) {
            // Gives up, unrun, when the page is going away.
            runOnMainThread_(std::move(result), stop);
        }
        std::lock_guard lock(mutex_);
        if (--unfinished_ == 0) {
            finished_.notify_all();
        }
    }
}

} // namespace settingswindow
