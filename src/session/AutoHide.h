#pragma once

#include <functional>

#include "settings/Settings.h"
#include "toolkit/Timer.h"

namespace session {

// The toolbar's auto-hide countdown: 30 ticks of 100 ms that run while the
// pointer is away from both windows. Either window holds it while the pointer
// is over it; when it runs out, the toolbar hides the settings window and
// slides away.
class AutoHide {
public:
    static constexpr int FullCountdown = 30;
    static constexpr unsigned TickMs = 100;

    // Reads the AutoHide option each time the countdown is started.
    AutoHide(toolkit::Application& application, const settings::Settings& options);

    // Run on the tick that ends the countdown; the toolbar's.
    std::function<void()> OnRunOut;

    // With the AutoHide option on, the countdown runs again from full.
    void Start();
    // The timer stops; the countdown keeps its count.
    void Stop();
    // The pointer entered either window: the countdown holds, at full.
    void PointerEntered();
    // The pointer moved over the settings window.
    void PointerMovedOver();
    // The pointer left a window or one of its controls.
    void PointerLeft() { pointerInside_ = false; }
    // Something of either window that lies outside both is in use (an open
    // drop-down list): the countdown holds, at full, until it is released.
    void Hold();
    void Release();

    bool Running() const { return timer_.Enabled(); }
    bool PointerInside() const { return pointerInside_; }
    int Remaining() const { return remaining_; }

private:
    void Tick();

    const settings::Settings& options_;
    toolkit::Timer timer_;
    bool pointerInside_ = false;
    bool held_ = false;
    int remaining_ = 0;
};

} // namespace session
