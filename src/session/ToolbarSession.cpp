#include "session/ToolbarSession.h"

#include "session/StartupShortcut.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFolders.h"

ToolbarSession::ToolbarSession(toolkit::Application& application, sys::System& system)
    : AutoHide(application, Options), application_(application), system_(system) {}

bool ToolbarSession::PrepareFolders(const std::wstring& appName) {
    if (!PrepareSettingsFolder(system_.Folders, system_.Files, appName, settingsFolder_)) {
        return false;
    }
    startupFolder_ = GetSpecialFolder(system_.Folders, sys::UserFolder::Startup, false);
    return true;
}

void ToolbarSession::LoadOptions() {
    Options = Settings{};
    Draft = SettingsDraft::Of(Options);
    LoadSettings(system_.Files, settingsFolder_, Options);
    Draft = SettingsDraft::Of(Options);
}

void ToolbarSession::StoreOptions() {
    Draft.StoreInto(Options);
    SaveSettings(system_.Files, settingsFolder_, Options);
}

void ToolbarSession::Apply(ApplyMoment moment) {
    if (Options.AutoHide) {
        AutoHide.Start();
    } else {
        AutoHide.Stop();
        for (const auto& observer : DockRequested) {
            observer();
        }
    }
    if (moment == ApplyMoment::SettingsHidden) {
        ApplyStartupShortcut();
    }
    const Opacity opacity = ClampOpacity(Options);
    for (const auto& observer : OpacityApplied) {
        observer(opacity);
    }
    for (const auto& observer : TrayIconApplied) {
        observer(Options.ShowTrayIcon);
    }
    if (moment == ApplyMoment::StartUp) {
        ApplyStartupShortcut();
    }
}

void ToolbarSession::ApplyStartupShortcut() {
    if (Options.AutoRun) {
        CreateStartupShortcut(system_.Links, startupFolder_, application_.ExeName());
    } else {
        RemoveStartupShortcut(system_.Files, startupFolder_);
    }
}
