#pragma once

#include <string>

#include "base/Color.h"
#include "toolkit/CreateParams.h"
#include "toolkit/Font.h"
#include "toolkit/HorizontalAlignment.h"

namespace toolkit {

// The system's own controls that a form can hold as child windows.
enum class ChildKind {
    Edit,         // a one-line edit field
    DropDownList, // a pick-only drop-down list
};

// What a child control is created with.
struct ChildParams {
    ChildKind Kind = ChildKind::Edit;
    toolkit::Bounds Bounds;
    bool Visible = true;
    bool Enabled = true;
    toolkit::Font Font;
    ::Color Background = Rgb(255, 255, 255);
    // What screen readers call the control, as the caption beside it reads;
    // empty leaves the system's own name.
    std::wstring AccessibleName;
    // Edit only.
    HorizontalAlignment Alignment = HorizontalAlignment::Left;
    bool DigitsOnly = false;
    int MaxLength = 0; // 0: no limit
};

} // namespace toolkit
