/*
 * Ties a picture and a caption to one boolean of the shared settings, so that a press on either
 * flips the value and the picture follows it.
 */
#include "settingswindow/OptionSwitch.h"

namespace settingswindow {

OptionSwitch::OptionSwitch(const toolkit::Bitmap& on, const toolkit::Bitmap& off,
                           settings::Settings& options, bool settings::Settings::*option)
    : Picture(on, off), Option(option), options_(options) {
    Picture.SetOn(options_.*Option);
    // The handlers keep `this`, so the switch must stay at one address.
    const auto toggle = [this](toolkit::Component&, toolkit::MouseButton, toolkit::ShiftState, int,
                               int) { Toggle(); };
    Picture.OnMouseDown = toggle;
    Caption.OnMouseDown = toggle;
}

void OptionSwitch::Toggle() {
    bool& value = options_.*Option;
    value = !value;
    Picture.SetOn(value);
}

} // namespace settingswindow
