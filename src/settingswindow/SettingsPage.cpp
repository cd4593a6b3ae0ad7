/*
 * Keeps the controls of a page in two lists, one for graphic controls and one for child controls,
 * each entry with its unscaled place in the window. Adding a control hides it, parents it to the
 * window and ties pointer movement over it to the auto-hide countdown; showing and layout then run
 * over both lists. Every layout starts again from the stored units, so shifts made for wide labels
 * do not add up from one layout to the next.
 */
#include "settingswindow/SettingsPage.h"

#include <algorithm>

#include "toolkit/Label.h"

namespace settingswindow {

// Takes the control's OnMouseMove. A handler assigned afterwards replaces this one and must
// restart the countdown itself, as the one on the window's tabs does.
void TrackPointer(toolkit::GraphicControl& control, session::AutoHide& autoHide) {
    control.OnMouseMove = [&autoHide](toolkit::Component&, toolkit::ShiftState, int, int) {
        autoHide.Start();
    };
}

void TrackPointer(toolkit::ChildControl& control, session::AutoHide& autoHide) {
    control.OnMouseOver = [&autoHide](toolkit::Component&) { autoHide.Start(); };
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
    // Comes last, because it compares the labels with neighbours already placed at this scale.
    FitLabels(scale);
}

// A label whose text is wider than its place takes the room it needs; what stands to its
// right on its row moves right as far as the label would reach into it. Left to right, so
// that a label moved by one before it fits from where it now stands.
void SettingsPage::FitLabels(toolkit::Scale scale) {
    std::vector<toolkit::Label*> labels;
    for (const auto& control : controls_) {
        if (toolkit::Label* label = control.Item->AsLabel()) {
            labels.push_back(label);
        }
    }
    std::sort(labels.begin(), labels.end(),
              [](const auto* a, const auto* b) { return a->Left() < b->Left(); });
    const int gap = scale.Scaled(4);
    for (toolkit::Label* label : labels) {
        const toolkit::Bounds place = label->GetBounds();
        const int needed = label->TextExtent().Width;
        if (needed <= place.Width) {
            continue;
        }
        label->SetBounds({place.Left, place.Top, needed, place.Height});
        // The edge before widening decides what stands to the right, so a neighbour that the wider
        // label now covers still counts.
        const int end = place.Left + place.Width;
        const auto onRowAfter = [&](const toolkit::Bounds& other) {
            return other.Left >= end && other.Top < place.Top + place.Height &&
                   place.Top < other.Top + other.Height;
        };
        // Starts at the room the label wants, so that a row without a close neighbour gives a
        // shift of 0. For a label at 150 that needs 140, with a gap of 4, this is 294; a neighbour
        // at 281 lowers it to 281 and the shift becomes 13.
        int next = place.Left + needed + gap;
        for (const auto& control : controls_) {
            if (onRowAfter(control.Item->GetBounds())) {
                next = std::min(next, control.Item->Left());
            }
        }
        for (const auto& field : fields_) {
            if (onRowAfter(field.Item->GetBounds())) {
                next = std::min(next, field.Item->GetBounds().Left);
            }
        }
        const int shift = place.Left + needed + gap - next;
        if (shift <= 0) {
            continue;
        }
        // Everything to the right moves by the same shift, also what the label would not reach,
        // which keeps the spaces between those controls as they were.
        for (const auto& control : controls_) {
            toolkit::Bounds b = control.Item->GetBounds();
            if (onRowAfter(b)) {
                control.Item->SetBounds({b.Left + shift, b.Top, b.Width, b.Height});
            }
        }
        for (const auto& field : fields_) {
            toolkit::Bounds b = field.Item->GetBounds();
            if (onRowAfter(b)) {
                field.Item->SetBounds({b.Left + shift, b.Top, b.Width, b.Height});
            }
        }
    }
}

// The page keeps a pointer and does not own the control, which must live as long as the page is
// used. PageTop is added once, here, so the stored units are already those of the window.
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

// Judged at each call, so a field disabled later drops out of the round the next time it is built.
void SettingsPage::AddStop(std::vector<FocusStop>& stops, toolkit::ChildControl& field) {
    if (field.Enabled()) {
        stops.push_back({&field, nullptr});
    }
}

} // namespace settingswindow
