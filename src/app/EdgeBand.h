#pragma once

#include <atomic>

#include "app/EdgeTouch.h"

namespace app {

// The toolbar's band and the primary monitor's width as the main thread last
// set them, for the edge decision the pointer hook makes on its own thread.
class EdgeBand {
public:
    // Main thread.
    void Set(int toolbarTop, int screenWidth, int bandRows) {
        top_ = toolbarTop;
        screenWidth_ = screenWidth;
        bandRows_ = bandRows;
    }
    // Any thread. Each value is read on its own: an event in the middle of a
    // change may be judged on old and new values at once, the next one on the new.
    EdgeTouch Touched(int x, int y) const {
        return TouchedEdges(x, y, top_, screenWidth_, bandRows_);
    }

private:
    std::atomic<int> top_ = 0;
    std::atomic<int> screenWidth_ = 0;
    std::atomic<int> bandRows_ = 0;
};

} // namespace app
