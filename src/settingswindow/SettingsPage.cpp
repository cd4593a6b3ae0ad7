#include "settingswindow/SettingsPage.h"

namespace settingswindow {

void TrackPointer(toolkit::GraphicControl& control, session::AutoHide& autoHide) {
    control.OnMouseEnter = [&autoHide](toolkit::Component&) { autoHide.PointerEntered(); };
    control.OnMouseMove = [&autoHide](toolkit::Component&, toolkit::ShiftState, int, int) {
        autoHide.PointerMovedOver();
    };
    control.OnMouseLeave = [&autoHide](toolkit::Component&) { autoHide.PointerLeft(); };
}

void TrackPointer(toolkit::ChildControl& control, session::AutoHide& autoHide) {
    control.OnMouseOver = [&autoHide](toolkit::Component&) { autoHide.PointerMovedOver(); };
    control.OnMouseLeave = [&autoHide](toolkit::Component&) { autoHide.PointerLeft(); };
}

SettingsPage::SettingsPage(toolkit::Form& window, session::AutoHide& autoHide)
    : autoHide_(autoHide), window_(window) {}

void SettingsPage::SetVisible(bool visible) {
    for (const auto& control : controls_) {
        control.Item->SetVisible(visible);
    }
    for (const auto& field : fields_) {
        field.Item->SetVisible(visible);
    }
}

void SettingsPage::LayOut(toolkit::Scale scale) {
    for (const auto& control : controls_) {
        control.Item->SetBounds(scale.Scaled(control.Units));
    }
    for (const auto& field : fields_) {
        field.Item->SetBounds(scale.Scaled(field.Units));
    }
}

void SettingsPage::Add(toolkit::GraphicControl& control, toolkit::Bounds bounds) {
    const toolkit::Bounds units{bounds.Left, bounds.Top + PageTop, bounds.Width, bounds.Height};
    control.SetBounds(units);
    control.SetVisible(false);
    control.SetParent(&window_);
    controls_.push_back({&control, units});
    TrackPointer(control, autoHide_);
}

void SettingsPage::Add(toolkit::ChildControl& control, toolkit::Bounds bounds) {
    const toolkit::Bounds units{bounds.Left, bounds.Top + PageTop, bounds.Width, bounds.Height};
    control.SetBounds(units);
    control.SetVisible(false);
    control.SetParent(&window_);
    fields_.push_back({&control, units});
    TrackPointer(control, autoHide_);
}

void SettingsPage::AddStop(std::vector<FocusStop>& stops, toolkit::ChildControl& field) {
    if (field.Enabled()) {
        stops.push_back({&field, nullptr});
    }
}

} // namespace settingswindow
