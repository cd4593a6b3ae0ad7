#include "session/ToolbarSession.h"

#include "session/StartupShortcut.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFolders.h"

namespace session {

ToolbarSession::ToolbarSession(toolkit::Application& application, sys::System& system)
    : AutoHide(application, Options), application_(application), system_(system) {
    Draft = SettingsDraft::Of(Options, TimeSeparator());
}

bool ToolbarSession::PrepareFolders(const std::wstring& appName) {
    if (!settings::PrepareSettingsFolder(system_.Folders, system_.Files, appName,
                                         settingsFolder_)) {
        return false;
    }
    startupFolder_ = settings::GetSpecialFolder(system_.Folders, sys::UserFolder::Startup, false);
    return true;
}

void ToolbarSession::LoadOptions() {
    Options = settings::Settings{};
    Draft = SettingsDraft::Of(Options, TimeSeparator());
    settings::LoadSettings(system_.Files, settingsFolder_, Options);
    Draft = SettingsDraft::Of(Options, TimeSeparator());
}

void ToolbarSession::StoreOptions() {
    Draft.StoreInto(Options);
    settings::SaveSettings(system_.Files, settingsFolder_, Options);
}

void ToolbarSession::Apply(ApplyMoment moment) {
    ApplyOptions(moment, true);
}

std::optional<Failure> ToolbarSession::Commit(CommitCause cause) {
    try {
        StoreOptions();
        ApplyOptions(ApplyMoment::SettingsHidden, cause != CommitCause::CountdownRanOut);
    } catch (const Failure& failure) {
        return failure;
    }
    if (SwitchChosenScheme) {
        SwitchChosenScheme(cause);
    }
    return std::nullopt;
}

void ToolbarSession::ApplyOptions(ApplyMoment moment, bool startCountdown) {
    if (Options.AutoHide) {
        if (startCountdown) {
            AutoHide.Start();
        }
    } else {
        AutoHide.Stop();
        for (const auto& observer : DockRequested) {
            observer();
        }
    }
    if (moment == ApplyMoment::SettingsHidden) {
        ApplyStartupShortcut();
    }
    const settings::Opacity opacity = settings::ClampOpacity(Options);
    if (moment == ApplyMoment::StartUp) {
        // The opacity field shows the percentage as clamped, not as the file had it.
        Draft.OpacityText = SettingsDraft::Of(Options, TimeSeparator()).OpacityText;
    }
    for (const auto& observer : OpacityApplied) {
        observer(opacity);
    }
    if (moment == ApplyMoment::SettingsHidden) {
        ApplyTrayIcon();
    }
}

void ToolbarSession::ApplyTrayIcon() {
    for (const auto& observer : TrayIconApplied) {
        observer(Options.ShowTrayIcon);
    }
}

void ToolbarSession::ApplyStartupShortcut() {
    if (Options.AutoRun) {
        CreateStartupShortcut(system_.Links, startupFolder_, application_.ExeName());
    } else {
        RemoveStartupShortcut(system_.Files, startupFolder_);
    }
}

} // namespace session
