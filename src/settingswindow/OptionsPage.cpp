/*
 * Turns a table of places into working switches and finds them again by option or by picture. The
 * table is read only during construction.
 */
#include "settingswindow/OptionsPage.h"

#include <algorithm>

#include "settingswindow/SettingsLook.h"
#include "texts/Texts.h"

namespace settingswindow {

OptionsPage::OptionsPage(toolkit::Form& window, session::AutoHide& autoHide,
                         settings::Settings& options, const toolkit::Bitmap& on,
                         const toolkit::Bitmap& off, std::span<const SwitchPlace> places)
    : SettingsPage(window, autoHide) {
    for (const SwitchPlace& place : places) {
        auto option = std::make_unique<OptionSwitch>(on, off, options, place.Option);
        Add(option->Picture, {place.Left, place.Top, 22, 22});
        settings_look::SetUpCaption(option->Caption, texts::Get(place.Caption),
                                    settings_look::CaptionColor);
        option->Picture.Name = texts::Get(place.Caption);
        Add(option->Caption, {place.CaptionLeft, place.CaptionTop, place.CaptionWidth, 20});
        // The vector holds pointers, so its growth leaves the switches where their handlers and
        // the page's control list expect them.
        switches_.push_back(std::move(option));
    }
}

// The option must be in the page's table: the search result is dereferenced directly.
OptionSwitch& OptionsPage::Find(bool settings::Settings::*option) const {
    return **std::find_if(switches_.begin(), switches_.end(),
                          [&](const auto& each) { return each->Option == option; });
}

// Matches by address and uses the same `Toggle` as the mouse; a picture of another page changes
// nothing.
void OptionsPage::Press(SwitchPicture& picture) {
    for (auto& option : switches_) {
        if (&option->Picture == &picture) {
            option->Toggle();
        }
    }
}

} // namespace settingswindow
