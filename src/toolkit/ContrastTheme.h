#pragma once

#include "base/Color.h"

namespace toolkit {

// The system's high-contrast mode. While it is on, our own painting uses the
// user's chosen system colours instead of the fixed ones of our look, and no
// window is translucent.
struct ContrastTheme {
    bool On = false;
    Color Window = Rgb(255, 255, 255);   // backgrounds
    Color WindowText = Rgb(0, 0, 0);     // text and symbols
    Color Highlight = Rgb(0, 120, 215);  // pointer over, pressed, focused, selected
    Color GrayText = Rgb(109, 109, 109); // disabled
    bool operator==(const ContrastTheme&) const = default;
};

} // namespace toolkit
