#include "app/EdgeDock.h"

namespace app {

EdgeDock::EdgeDock(toolkit::Form& toolbar, session::ToolbarSession& session, sys::Desktop& desktop,
                   toolkit::Bounds undocked)
    : toolbar_(toolbar), session_(session), desktop_(desktop), undocked_(undocked),
      geometry_(Geometry()), slide_(toolbar.GetApplication()) {
    slide_.SetEnabled(false);
    slide_.SetInterval(SlideStepMs);
    slide_.OnTimer = [this](toolkit::Component&) { SlideStep(); };
    PublishBand();
}

DockingGeometry EdgeDock::Geometry() const {
    return DockingGeometry(desktop_.Monitors(), toolbar_.GetScale(), undocked_.Width,
                           undocked_.Height);
}

int EdgeDock::DockedLeftPosition() const {
    return geometry_.DockedLeft(session_.DockedLeft);
}

void EdgeDock::DockAtStartUp() {
    docked_ = true;
    session_.DockedLeft = true;
    toolbar_.SetLeft(geometry_.DockedLeft(true));
    toolbar_.SetTop(geometry_.Top());
    PublishBand();
}

void EdgeDock::PublishBand() {
    band_.Set(toolbar_.Top(), geometry_.PrimaryWidth(), geometry_.BandRows());
}

void EdgeDock::EdgeTouched(EdgeTouch touch) {
    if (touch.Left) {
        RevealAtEdge(true);
    }
    if (touch.Right) {
        RevealAtEdge(false);
    }
}

void EdgeDock::RevealAtEdge(bool left) {
    StopSlide();
    const int position = geometry_.DockedLeft(left);
    if (toolbar_.Left() != position) {
        toolbar_.SetLeft(position);
    }
    toolbar_.Show();
    toolbar_.BringToFront();
    session_.AutoHide.Start();
    session_.DockedLeft = left;
    docked_ = true;
    if (OnPlaced) {
        OnPlaced();
    }
}

void EdgeDock::ReturnToEdge() {
    StopSlide();
    toolbar_.SetLeft(DockedLeftPosition());
}

void EdgeDock::Reveal() {
    ReturnToEdge();
    toolbar_.Show();
    toolbar_.BringToFront();
}

// Seven steps of 1, 4, 9 ... 49 units, 140 in all, each from where the toolbar
// is then; the last one ends beyond every monitor, which on a single screen
// without a taskbar at the side is where the 140 units end anyway.
void EdgeDock::SlideAway() {
    if (Sliding() || toolbar_.Left() != DockedLeftPosition()) {
        return;
    }
    step_ = 0;
    SlideStep();
    slide_.SetEnabled(true);
}

void EdgeDock::SlideStep() {
    ++step_;
    const bool left = session_.DockedLeft;
    if (step_ == SlideSteps) {
        StopSlide();
        toolbar_.SetLeft(geometry_.AwayLeft(left));
        return;
    }
    const int offset = geometry_.SlideOffset(step_);
    toolbar_.SetLeft(left ? toolbar_.Left() - offset : toolbar_.Left() + offset);
}

void EdgeDock::StopSlide() {
    slide_.SetEnabled(false);
}

void EdgeDock::DisplayChanged() {
    if (docked_) {
        Redock();
    } else {
        geometry_ = Geometry();
        PublishBand();
    }
}

void EdgeDock::ScaleChanged() {
    if (docked_) {
        Redock();
    } else {
        geometry_ = Geometry();
        toolbar_.SetBounds(toolbar_.GetScale().Scaled(undocked_));
        PublishBand();
    }
}

void EdgeDock::Redock() {
    const bool left = session_.DockedLeft;
    // A slide under way ends where it would have.
    const bool away = Sliding() || toolbar_.Left() == geometry_.AwayLeft(left);
    StopSlide();
    geometry_ = Geometry();
    toolbar_.SetTop(geometry_.Top());
    toolbar_.SetLeft(away ? geometry_.AwayLeft(left) : geometry_.DockedLeft(left));
    PublishBand();
    if (OnPlaced) {
        OnPlaced();
    }
}

} // namespace app
