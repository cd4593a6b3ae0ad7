#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Failure.h"

#include "session/AutoHide.h"
#include "session/SettingsDraft.h"
#include "settings/OpacityRule.h"
#include "settings/Settings.h"
#include "system/System.h"
#include "toolkit/Application.h"

namespace session {

// When the options are applied: at start-up and on each hide of the settings
// window. Only the places of the tray icon and the start-up shortcut differ
// between the two.
enum class ApplyMoment { StartUp, SettingsHidden };

// Why the settings window's options are committed: it was hidden, by the user or
// because the countdown ran out, or the session ends while it is open.
enum class CommitCause { Hidden, CountdownRanOut, SessionEnd };

// What the toolbar and the settings window share, with one owner: the options
// (the switches change them at once), the settings window's draft fields, the
// auto-hide countdown, the docked edge and the mute state. Applying the options
// happens here, once; each window observes what concerns it.
class ToolbarSession {
public:
    ToolbarSession(toolkit::Application& application, sys::System& system);

    settings::Settings Options;
    SettingsDraft Draft;
    session::AutoHide AutoHide;
    bool DockedLeft = false;
    bool Muted = false;

    // Fixed at start-up: the settings folder (ending in a backslash) and the
    // Startup folder (empty when the shell does not know it).
    const std::wstring& SettingsFolder() const { return settingsFolder_; }
    const std::wstring& StartupFolder() const { return startupFolder_; }
    // False when there is no Documents folder to keep the settings in.
    bool PrepareFolders(const std::wstring& appName);
    // The system's time separator, which the wake-up fields show.
    wchar_t TimeSeparator() const { return system_.Version.TimeSeparator(); }

    // The defaults, then the settings file over them; the draft follows.
    // Throws sys::IoError when the file is there but cannot be read.
    void LoadOptions();
    // The draft read into the options, then the whole options written to the
    // settings file. Throws sys::IoError.
    void StoreOptions();
    // Auto-hide or docking, the start-up shortcut, the opacity of both windows
    // and the tray icon. A shortcut that cannot be made throws and ends the
    // sequence there, before the opacity. At start-up the tray icon and the
    // shortcut are left out: the program applies them, last of all, once the
    // toolbar is on screen.
    void Apply(ApplyMoment moment);
    // Shows or hides the tray icon, as the Tray Icon option says.
    void ApplyTrayIcon();
    // Makes the start-up shortcut or removes it, as the Auto Run option says.
    // Throws sys::ShellLinkError when the shell link object cannot be made.
    void ApplyStartupShortcut();
    // What every hide of the settings window runs: the draft stored, the options
    // applied, then a newly picked scheme switched to, each step only once the
    // one before it has succeeded. Gives the failure that ended it, if any. A
    // countdown that ran out is not started again by it.
    std::optional<Failure> Commit(CommitCause cause);

    // The observers, each window connecting what concerns it once, for the
    // program's run. Auto-hide off: the toolbar fully on screen at its edge.
    std::vector<std::function<void()>> DockRequested;
    std::vector<std::function<void(settings::Opacity)>> OpacityApplied;
    std::vector<std::function<void(bool visible)>> TrayIconApplied;
    // The last step of a commit: the settings window switches to a newly picked
    // scheme. At the session's end it waits, within a limit, for the switch.
    std::function<void(CommitCause)> SwitchChosenScheme;

private:
    void ApplyOptions(ApplyMoment moment, bool startCountdown);

    toolkit::Application& application_;
    sys::System& system_;
    std::wstring settingsFolder_;
    std::wstring startupFolder_;
};

} // namespace session
