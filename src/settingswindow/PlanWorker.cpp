/*
 * Runs queued jobs on one thread and hands their results to the main thread. `mutex_` guards the
 * queue and `unfinished_`, which counts jobs waiting, running or handing back. A stop request
 * makes the loop trim its queue, run what remains and return.
 */
#include "settingswindow/PlanWorker.h"

#include <algorithm>

namespace settingswindow {

PlanWorker::PlanWorker(power::MainThreadRunner runOnMainThread)
    : runOnMainThread_(std::move(runOnMainThread)),
      thread_([this](std::stop_token stop) { Execute(stop); }) {}

// Unlike `FinishWithin`, this sets no time limit and never cuts a switch short.
PlanWorker::~PlanWorker() {
    thread_.request_stop();
    thread_.join();
}

void PlanWorker::Queue(JobKind kind, Job job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back({kind, std::move(job)});
    ++unfinished_;
    queued_.notify_one();
}

void PlanWorker::FinishWithin(std::chrono::milliseconds limit) {
    thread_.request_stop();
    std::unique_lock lock(mutex_);
    if (!finished_.wait_for(lock, limit, [this] { return unfinished_ == 0; })) {
        cutSwitchShort_.request_stop();
    }
}

bool PlanWorker::Busy() const {
    std::lock_guard lock(mutex_);
    return unfinished_ > 0;
}

// The caller holds `mutex_`. With read, switch A, read, switch B queued, only B stays and the
// count drops from 4 to 1. With no switch it drops to 0, and waiters must be woken here because
// `Execute` then returns without another decrement.
void PlanWorker::KeepLastSwitchOnly() {
    const auto last = std::find_if(jobs_.rbegin(), jobs_.rend(), [](const QueuedJob& job) {
        return job.Kind == JobKind::Switch;
    });
    std::deque<QueuedJob> kept;
    if (last != jobs_.rend()) {
        kept.push_back(std::move(*last));
    }
    unfinished_ -= int(jobs_.size() - kept.size());
    jobs_ = std::move(kept);
    if (unfinished_ == 0) {
        finished_.notify_all();
    }
}

void PlanWorker::Execute(std::stop_token stop) {
    for (;;) {
        QueuedJob job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, stop, [this] { return !jobs_.empty(); });
            if (stop.stop_requested()) {
                KeepLastSwitchOnly();
            }
            if (jobs_.empty()) {
                return; // asked to end, and nothing is left to run
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // A read is of no use once the page goes; a switch is, until the
        // program stops waiting for it.
        std::function<void()> result =
            job.Run(job.Kind == JobKind::Switch ? cutSwitchShort_.get_token() : stop);
        // The lock is not held while the job runs or hands back, so `Queue` and `Busy` stay usable
        // meanwhile.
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
