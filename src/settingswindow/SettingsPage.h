#pragma once

#include <vector>

#include "session/AutoHide.h"
#include "settingswindow/SwitchPicture.h"
#include "toolkit/ChildControl.h"
#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/Scale.h"

namespace settingswindow {

// One stop of the keyboard's round through a page: a field or a switch.
struct FocusStop {
    toolkit::ChildControl* Field = nullptr;
    SwitchPicture* Picture = nullptr;
};

// Every movement over a control of the settings window restarts the auto-hide
// countdown; the window itself says whether the pointer is over it at all.
void TrackPointer(toolkit::GraphicControl& control, session::AutoHide& autoHide);
void TrackPointer(toolkit::ChildControl& control, session::AutoHide& autoHide);

// One page of the settings window: its controls lie on the window below the
// tabs, placed in page coordinates, and are shown and hidden together.
class SettingsPage {
public:
    static constexpr int PageTop = 64;

    SettingsPage(const SettingsPage&) = delete;
    SettingsPage& operator=(const SettingsPage&) = delete;
    virtual ~SettingsPage() = default;

    void SetVisible(bool visible);
    // Places the page's controls at the scale.
    void LayOut(toolkit::Scale scale);
    // The page's fields, list and switches in keyboard order; a disabled field
    // is left out.
    virtual std::vector<FocusStop> FocusStops() = 0;
    // Space on one of the page's switches: as a press of the mouse.
    virtual void Press(SwitchPicture& picture) = 0;

protected:
    SettingsPage(toolkit::Form& window, session::AutoHide& autoHide);

    // Adds a control to the page, hidden until the page is shown; its bounds are
    // in units, below the tabs.
    void Add(toolkit::GraphicControl& control, toolkit::Bounds bounds);
    void Add(toolkit::ChildControl& control, toolkit::Bounds bounds);
    static void AddStop(std::vector<FocusStop>& stops, toolkit::ChildControl& field);

    session::AutoHide& autoHide_;

private:
    void FitLabels(toolkit::Scale scale);

    toolkit::Form& window_;
    template <class Control> struct Placed {
        Control* Item;
        toolkit::Bounds Units; // in the window
    };
    std::vector<Placed<toolkit::GraphicControl>> controls_;
    std::vector<Placed<toolkit::ChildControl>> fields_;
};

} // namespace settingswindow
