#pragma once

#include <string>

#include "toolkit/Geometry.h"

namespace toolkit {

enum class AccessibleRole { PushButton, CheckBox, PageTab, StaticText };

struct AccessibleState {
    bool Unavailable = false;
    bool Invisible = false;
    bool Focused = false;
    bool Checked = false;
    bool Selected = false;
    bool operator==(const AccessibleState&) const = default;
};

// What a screen reader is told of one windowless control of a form.
struct AccessibleElement {
    std::wstring Name;
    AccessibleRole Role = AccessibleRole::PushButton;
    AccessibleState State;
    Rect Location;                 // in the form's client pixels
    std::wstring DefaultAction;    // the verb a screen reader offers, as "Press"
    std::wstring Description = {}; // read after the name and role, where there is more to say
    bool operator==(const AccessibleElement&) const = default;
};

// What a form tells a screen reader has changed about one of its elements.
enum class AccessibleChange { Focus, State, Name, Description };

} // namespace toolkit
