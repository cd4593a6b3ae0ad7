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
// the next job begins. When the page goes, only the last scheme switch still
// matters: reads are dropped, or cut short when under way.
class PlanWorker {
public:
    // Runs on the worker thread, its console runs ended when `stop` is
    // requested, and returns what is to run on the main thread with its result
    // (or nothing).
    using Job = std::function<std::function<void()>(std::stop_token stop)>;
    enum class JobKind { Read, Switch };

    explicit PlanWorker(power::MainThreadRunner runOnMainThread);
    PlanWorker(const PlanWorker&) = delete;
    PlanWorker& operator=(const PlanWorker&) = delete;
    // Drops the queued reads and cuts short the one under way; the last switch
    // queued still runs, so that a scheme chosen as the program ends is still
    // made active, handing nothing back. Then joins the thread.
    ~PlanWorker();

    void Queue(JobKind kind, Job job);
    // The program is about to be ended from outside (the session ends): as at
    // the end, but this waits for the last switch at most `limit` and then cuts
    // its run short. Queues nothing afterwards.
    void FinishWithin(std::chrono::milliseconds limit);
    // Whether a queued job has yet to run or to hand its result back.
    bool Busy() const;

private:
    struct QueuedJob {
        JobKind Kind = JobKind::Read;
        Job Run;
    };

    void Execute(std::stop_token stop);
    // The page is going: of the queue, only its last switch stays.
    void KeepLastSwitchOnly();

    power::MainThreadRunner runOnMainThread_;
    mutable std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::deque<QueuedJob> jobs_;
    // Ends a switch's run once the program no longer waits for it.
    std::stop_source cutSwitchShort_;
    int unfinished_ = 0;
    std::jthread thread_; // last: starts once everything above is made
};

} // namespace settingswindow
