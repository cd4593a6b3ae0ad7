#pragma once

#include <functional>

#include "settings/Settings.h"
#include "toolkit/Timer.h"

namespace session {

// The two windows whose pointer holds the countdown.
enum class PointerWindow { Toolbar, Settings };

// The toolbar's auto-hide countdown: 30 ticks of 100 ms that run while the
// pointer is away from both windows. Each window says when the pointer comes
// over it and when it has left it altogether; the pointer is inside while it is
// over either, whatever order the two windows' reports come in. When the
// countdown runs out, the toolbar hides the settings window and slides away.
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
    // The countdown back at full, whether or not it runs.
    void Rewind() { remaining_ = FullCountdown; }
    // The pointer came over one of the windows, or left it altogether.
    void PointerEntered(PointerWindow window);
    void PointerLeft(PointerWindow window);
    // The settings window opened under the user's hand, from its button or the
    // tray menu: the countdown holds, at full, as though the pointer were over it,
    // until the pointer next leaves either window or the assumption is dropped.
    void AssumePointerInside();
    void DropAssumedPointer() { pointerAssumed_ = false; }
    // Something of either window that lies outside both is in use (an open
    // drop-down list): the countdown holds, at full, until it is released.
    void Hold();
    void Release();

    bool Running() const { return timer_.Enabled(); }
    bool PointerInside() const { return overToolbar_ || overSettings_ || pointerAssumed_; }
    int Remaining() const { return remaining_; }

private:
    void Tick();

    const settings::Settings& options_;
    toolkit::Timer timer_;
    bool overToolbar_ = false;
    bool overSettings_ = false;
    bool pointerAssumed_ = false;
    bool held_ = false;
    int remaining_ = 0;
};

} // namespace session
