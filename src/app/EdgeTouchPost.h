#pragma once

#include <atomic>
#include <functional>
#include <stop_token>

#include "app/EdgeTouch.h"
#include "toolkit/Application.h"

namespace app {

// Carries the pointer hook's edge decisions to the main thread. At most one post
// waits at a time and it runs the latest decision, so a main thread that is held
// up finds one reveal waiting, not one per pointer event at the edge.
class EdgeTouchPost {
public:
    EdgeTouchPost(toolkit::Application& application, std::function<void(EdgeTouch)> onTouch);

    // Any thread, never blocking for long. A touch of neither edge is not posted.
    void Report(EdgeTouch touch);
    // Main thread: touches still waiting are dropped, and none is posted again.
    void Stop();

private:
    static constexpr unsigned LeftBit = 1;
    static constexpr unsigned RightBit = 2;

    void RunLatest();

    toolkit::Application& application_;
    std::function<void(EdgeTouch)> onTouch_;
    std::atomic<unsigned> latest_ = 0; // zero while no post waits
    std::stop_source stop_;
};

} // namespace app
