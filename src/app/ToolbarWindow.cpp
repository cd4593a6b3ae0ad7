#include "app/ToolbarWindow.h"

#include "base/ProgramInfo.h"
#include "settings/OpacityRule.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFolders.h"
#include "toolkit/Application.h"

ToolbarWindow::ToolbarWindow(toolkit::Application& application, ProgramState& state,
                             sys::System& system)
    : Form(application), state_(state), system_(system) {
    Caption = ProgramName;
    SetBounds({269, 114, ToolbarWidth, ToolbarHeight});
    SetColor(Rgb(230, 230, 230));
    SetAlphaBlend(true);
    SetAlphaBlendValue(238);
    OnCreate = [this](Component& sender) { FormCreate(sender); };
    OnShow = [this](Component& sender) { FormShow(sender); };
    OnDestroy = [this](Component& sender) { FormDestroy(sender); };
}

void ToolbarWindow::CreateParams(toolkit::CreateParams& params) {
    Form::CreateParams(params);
    params.ToolWindow = true;
    params.TopMost = true;
    params.Owner = system_.Desktop.DesktopWindow();
}

void ToolbarWindow::FormCreate(Component&) {
    system_.HotKeys.Register(Handle(), HotKeyId,
                             {.Control = true, .Alt = true, .Key = sys::Key::F5});
    // The pointer hook for the edge reveal is installed here, second, once it exists.
    state_.MouseInside = false;
    SetDoubleBuffered(true);
    state_.Muted = false;
    state_.AppName = ProgramName;
    state_.AppVersion = ProgramVersion;
    // The tray icon's hint (AppName, a space, AppVersion) is set here once the tray icon exists.

    if (!PrepareSettingsFolder(system_.Folders, system_.Files, state_.AppName,
                               state_.SettingsFolder)) {
        GetApplication().ShowError(L"Please run this program under Windows XP, Vista, 7 or 8!");
        GetApplication().Terminate();
        return;
    }
    state_.StartupFolder = GetSpecialFolder(system_.Folders, sys::UserFolder::Startup, false);
    // Stand By and Hibernate are enabled here from the power manager's answers
    // once the buttons and the tray menu exist.

    state_.Settings = ::Settings{};
    // Deliberate: a file that cannot be read throws here, so the toolbar keeps its
    // design position and opacity and nothing below runs.
    LoadSettings(system_.Files, state_.SettingsFolder, state_.Settings);

    state_.DockedLeft = true;
    SetLeft(0);
    // With AutoHide on, the auto-hide countdown starts here once it exists.
    SetTop((system_.Desktop.PrimaryScreenHeight() - ToolbarHeight) / 2);
    const Opacity opacity = ClampOpacity(state_.Settings);
    SetAlphaBlend(opacity.Blend, opacity.Alpha);
    // Then the tray icon is shown or hidden, and the start-up shortcut made or
    // removed, once those exist.
}

void ToolbarWindow::FormShow(Component&) {
    const WindowId applicationWindow = GetApplication().Handle();
    if (system_.Desktop.IsWindowVisible(applicationWindow)) {
        system_.Desktop.HideWindow(applicationWindow);
    }
}

void ToolbarWindow::FormDestroy(Component&) {
    // The pointer hook, once it exists, is removed here before the hot key.
    system_.HotKeys.Unregister(Handle(), HotKeyId);
}
