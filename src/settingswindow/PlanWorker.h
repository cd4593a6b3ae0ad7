#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "power/MainThreadRunner.h"

namespace settingswindow {

// The Active Plan page's own thread for what may take long (a console tool's
// run), so that the message loop never waits on it. Jobs run one at a time in
// the order queued; each one's result is handed back on the main thread before
// the next job begins.
class PlanWorker {
public:
    // Runs on the worker thread and returns what is to run on the main thread
    // with its result (or nothing).
    using Job = std::function<std::function<void()>()>;

    explicit PlanWorker(power::MainThreadRunner runOnMainThread);
    PlanWorker(const PlanWorker&) = delete;
    PlanWorker& operator=(const PlanWorker&) = delete;
    // Runs the jobs still queued, so that a scheme chosen as the program ends is
    // still made active, but hands nothing back; then joins the thread.
    ~PlanWorker();

    void Queue(Job job);
    // The program is about to be ended from outside (the session ends): the jobs
    // still queued run, handing nothing back, and this waits for them, at most
    // `limit`. Queues nothing afterwards.
    void FinishWithin(std::chrono::milliseconds limit);
    // Whether a queued job has yet to run or to hand its result back.
    bool Busy() const;

private:
    void Execute(std::stop_token stop);

    power::MainThreadRunner runOnMainThread_;
    mutable std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::deque<Job> jobs_;
    int unfinished_ = 0;
    std::jthread thread_; // last: starts once everything above is made
};

} // namespace settingswindow
