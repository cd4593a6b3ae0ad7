#pragma once

#include <functional>
#include <string>
#include <vector>

#include "session/AutoHide.h"
#include "session/SettingsDraft.h"
#include "settings/OpacityRule.h"
#include "settings/Settings.h"
#include "system/System.h"
#include "toolkit/Application.h"

// When the options are applied: at start-up and on each hide of the settings
// window. Only the start-up shortcut's place differs between the two.
enum class ApplyMoment { StartUp, SettingsHidden };

// What the toolbar and the settings window share, with one owner: the options
// (the switches change them at once), the settings window's draft fields, the
// auto-hide countdown, the docked edge and the mute state. Applying the options
// happens here, once; each window observes what concerns it.
class ToolbarSession {
public:
    ToolbarSession(toolkit::Application& application, sys::System& system);

    Settings Options;
    SettingsDraft Draft = SettingsDraft::Of(Options);
    ::AutoHide AutoHide;
    bool DockedLeft = false;
    bool Muted = false;

    // Fixed at start-up: the settings folder (ending in a backslash) and the
    // Startup folder (empty when the shell does not know it).
    const std::wstring& SettingsFolder() const { return settingsFolder_; }
    const std::wstring& StartupFolder() const { return startupFolder_; }
    // False when there is no Documents folder to keep the settings in.
    bool PrepareFolders(const std::wstring& appName);

    // The defaults, then the settings file over them; the draft follows.
    // Throws sys::IoError when the file is there but cannot be read.
    void LoadOptions();
    // The draft read into the options, then the whole options written to the
    // settings file. Throws sys::IoError.
    void StoreOptions();
    // Auto-hide or docking, the start-up shortcut, the opacity of both windows
    // and the tray icon. A shortcut that cannot be made throws and ends the
    // sequence there: on hide before the opacity, at start-up last of all.
    void Apply(ApplyMoment moment);

    // The observers, each window connecting what concerns it once, for the
    // program's run. Auto-hide off: the toolbar fully on screen at its edge.
    std::vector<std::function<void()>> DockRequested;
    std::vector<std::function<void(Opacity)>> OpacityApplied;
    std::vector<std::function<void(bool visible)>> TrayIconApplied;

private:
    void ApplyStartupShortcut();

    toolkit::Application& application_;
    sys::System& system_;
    std::wstring settingsFolder_;
    std::wstring startupFolder_;
};
