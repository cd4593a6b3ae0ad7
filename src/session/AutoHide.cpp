#include "session/AutoHide.h"

namespace session {

AutoHide::AutoHide(toolkit::Application& application, const settings::Settings& options)
    : options_(options), timer_(application) {
    timer_.SetEnabled(false);
    timer_.SetInterval(TickMs);
    timer_.OnTimer = [this](toolkit::Component&) { Tick(); };
}

void AutoHide::Start() {
    if (!options_.AutoHide) {
        return;
    }
    if (!timer_.Enabled()) {
        timer_.SetEnabled(true);
    }
    remaining_ = FullCountdown;
}

void AutoHide::Stop() {
    timer_.SetEnabled(false);
}

void AutoHide::PointerEntered(PointerWindow window) {
    (window == PointerWindow::Toolbar ? overToolbar_ : overSettings_) = true;
}

void AutoHide::PointerLeft(PointerWindow window) {
    (window == PointerWindow::Toolbar ? overToolbar_ : overSettings_) = false;
    pointerAssumed_ = false;
}

void AutoHide::AssumePointerInside() {
    pointerAssumed_ = true;
    remaining_ = FullCountdown;
}

void AutoHide::Hold() {
    held_ = true;
    remaining_ = FullCountdown;
}

void AutoHide::Release() {
    held_ = false;
    Start();
}

// A countdown that reaches 0 stops the timer before the toolbar acts, so a
// tick that comes while the toolbar slides does not start a second slide.
void AutoHide::Tick() {
    if (PointerInside() || held_) {
        return;
    }
    if (remaining_ > 0) {
        --remaining_;
    }
    if (remaining_ != 0) {
        return;
    }
    timer_.SetEnabled(false);
    if (OnRunOut) {
        OnRunOut();
    }
}

} // namespace session
