#pragma once

#include <functional>

#include "app/DockingGeometry.h"
#include "app/EdgeBand.h"
#include "session/ToolbarSession.h"
#include "system/Desktop.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"

namespace app {

// Where the toolbar stands and how it gets there: docked at the left or right
// edge of the primary monitor, slid away beyond it when the countdown runs out,
// back at the edge the pointer touches within its band. Until start-up or an
// edge touch docks it, it keeps its undocked place. It docks again whenever the
// monitors, the work area or its scale change.
class EdgeDock {
public:
    static constexpr int SlideSteps = 7;
    static constexpr unsigned SlideStepMs = 20;

    // `undocked` in units: the toolbar's size, and its place until it docks.
    EdgeDock(toolkit::Form& toolbar, session::ToolbarSession& session, sys::Desktop& desktop,
             toolkit::Bounds undocked);

    // Run when the toolbar changed place in a way the settings window follows:
    // it came back at an edge, or docked again on a changed desktop.
    std::function<void()> OnPlaced;

    // Start-up: docked at the left edge, centred in the primary screen's height.
    void DockAtStartUp();
    // The pointer hook's decision on an event, which it makes on `Band()`.
    void EdgeTouched(EdgeTouch touch);
    // Back at its docked position, neither shown nor raised.
    void ReturnToEdge();
    // Back at its docked position, shown and in front.
    void Reveal();
    // The countdown ran out: seven steps off the edge, one per tick. Only ever
    // from the docked position, so a slide under way is never started again.
    void SlideAway();
    // The monitors or a work area changed.
    void DisplayChanged();
    // The toolbar's scale changed (or was first set): its size is laid out anew.
    void ScaleChanged();

    bool Docked() const { return docked_; }
    bool Sliding() const { return slide_.Enabled(); }
    int DockedLeftPosition() const;
    // Kept up to date with the toolbar's top and the geometry, for the hook's thread.
    const EdgeBand& Band() const { return band_; }

private:
    DockingGeometry Geometry() const;
    void RevealAtEdge(bool left);
    void SlideStep();
    void StopSlide();
    // On a new desktop or scale: the same side, docked or away as before.
    void Redock();
    void PublishBand();

    toolkit::Form& toolbar_;
    session::ToolbarSession& session_;
    sys::Desktop& desktop_;
    const toolkit::Bounds undocked_;
    DockingGeometry geometry_;
    EdgeBand band_;
    toolkit::Timer slide_;
    int step_ = 0;
    // Start-up or an edge touch docked the toolbar; until then it keeps its undocked place.
    bool docked_ = false;
};

} // namespace app
