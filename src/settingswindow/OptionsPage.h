/*
 * Gives derived pages a set of switches built from a table, and one lookup that serves both
 * outside readers and the pages themselves. The page owns the switches, while the option values
 * stay in the settings passed in.
 */
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "settingswindow/OptionSwitch.h"
#include "settingswindow/SettingsPage.h"

namespace settingswindow {

// A page of option switches, each flipping one of the options at once.
class OptionsPage : public SettingsPage {
public:
    const OptionSwitch& Switch(bool settings::Settings::*option) const { return Find(option); }
    std::span<const std::unique_ptr<OptionSwitch>> Switches() const { return switches_; }

    void Press(SwitchPicture& picture) override;

protected:
    OptionsPage(toolkit::Form& window, session::AutoHide& autoHide, settings::Settings& options,
                const toolkit::Bitmap& on, const toolkit::Bitmap& off,
                std::span<const SwitchPlace> places);

    SwitchPicture& Picture(bool settings::Settings::*option) { return Find(option).Picture; }

private:
    // Can return a mutable switch from a const method because constness does not pass through the
    // `unique_ptr`; `Switch` adds the const back for outside callers.
    OptionSwitch& Find(bool settings::Settings::*option) const;

    std::vector<std::unique_ptr<OptionSwitch>> switches_;
};

} // namespace settingswindow
