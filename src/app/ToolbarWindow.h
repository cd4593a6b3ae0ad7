#pragma once

#include <array>
#include <stop_token>

#include "app/CommandLooks.h"
#include "app/CommandTimer.h"
#include "app/EdgeDock.h"
#include "app/PowerCommands.h"
#include "app/ToolbarKeyboard.h"
#include "controls/RoundGlyphButton.h"
#include "session/ToolbarSession.h"
#include "settingswindow/SettingsWindow.h"
#include "system/System.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/TrayIcon.h"

namespace app {

// The toolbar window: a borderless, top-most tool window with twelve command
// buttons, their hover captions and a tray icon with the same commands. Where it
// stands and how it slides is its `EdgeDock`'s; it shows the settings window
// beside itself. Its sizes and places are in units, shown at the scale of its
// monitor.
class ToolbarWindow : public toolkit::Form {
public:
    static constexpr int ToolbarWidth = 125;
    static constexpr int ToolbarHeight = 430;
    // Where the toolbar stays, and how opaque, until start-up docks it: when the
    // settings file cannot be read, the rest of start-up is skipped.
    static constexpr toolkit::Bounds UndockedBounds{269, 114, ToolbarWidth, ToolbarHeight};
    static constexpr std::uint8_t UndockedAlpha = 238;

    ToolbarWindow(toolkit::Application& application, session::ToolbarSession& session,
                  sys::System& system);

    // The settings window beside the toolbar, made when first asked for.
    settingswindow::SettingsWindow& SettingsForm();
    EdgeDock& Dock() { return dock_; }
    // What the power buttons and items run.
    PowerCommands& Commands() { return commands_; }
    // Stand By and Hibernate, button and menu item, as the machine allows them.
    void EnableActions(settingswindow::AllowedActions allowed);

    controls::RoundGlyphButton& Button(Command command) { return buttons_[int(command)]; }
    toolkit::Label& CaptionLabel(Command command) { return captions_[int(command)]; }
    toolkit::MenuItem& MenuItem(Command command) { return trayMenu_.Items(int(command)); }
    toolkit::TrayIcon& Tray() { return trayIcon_; }
    // A power command run later, from its button's right-click menu.
    CommandTimer& Later() { return later_; }
    bool HideTimerRunning() const { return session_.AutoHide.Running(); }

    void SettingsToggle();
    // The program ends: the tray icon goes first, so that nothing is chosen from
    // it while the windows go, and it is not shown again.
    void RemoveTrayIcon();

    // The twelve buttons for screen readers, in grid order; the default action
    // of each runs its command as a click does.
    std::vector<toolkit::AccessibleElement> AccessibleElements() const override;
    void DoDefaultAction(int index) override;

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void SessionEnding();
    void BuildCommandSurface();
    // The buttons, captions, glyphs, tray icon and the window's size at the form's scale.
    void LayOut();
    void FitCaption(Command command);
    void RunCommand(Command command);
    void OpenMenuBelow(Command command);
    void OpenMenuAt(Command command, toolkit::Point at);
    // The hint, the caption and the description of a pending command.
    void ShowPending();
    // The countdown ran out: the settings window hides and the toolbar slides away.
    void AutoHideRanOut();
    void OnHotKeyPressed();
    void OnTrayClick();
    void OnTrayKeySelect();
    void OnTraySettingsClick();
    void PlaceSettingsWindow();
    bool SettingsWindowVisible() const { return settingsWindow_ && settingsWindow_->Visible(); }

    void WatchSpeaker();
    void ShowSpeakerState();
    void OnMuteClick();
    void ShowMuteState(bool muted);
    art::Glyph GlyphOf(Command command) const;
    controls::GlyphCells GlyphFor(Command command) const;
    void ShowGlyphs();
    // The colours of the window, its focus marks and captions, for high contrast on or off.
    void ShowContrast();

    session::ToolbarSession& session_;
    sys::System& system_;
    PowerCommands commands_;
    EdgeDock dock_;
    toolkit::PopupMenu trayMenu_;
    toolkit::TrayIcon trayIcon_;
    std::array<controls::RoundGlyphButton, CommandCount> buttons_;
    std::array<toolkit::Label, CommandCount> captions_;
    CommandTimer later_{*this, session_, system_.Waitables, trayIcon_,
                        [this](Command command) { RunCommand(command); }};
    ToolbarKeyboard keyboard_{*this,
                              session_,
                              buttons_,
                              captions_,
                              [this](Command command) { RunCommand(command); },
                              [this](Command command) { OpenMenuBelow(command); }};
    // The button a right press went down on, whose release there opens its menu.
    std::optional<Command> rightPressed_;
    // What screen readers read after each button's name: its pending run.
    std::array<std::wstring, CommandCount> descriptions_;
    // The menu opens once the release has ended, so that the button is not
    // left pressed under it; dropped at the end.
    std::stop_source menuOpening_;
    settingswindow::AllowedActions allowed_;
    settingswindow::SettingsWindow* settingsWindow_ = nullptr;
    bool trayRemoved_ = false;
    // Stopped before the device is no longer watched, so that no report of it
    // reaches the toolbar after its end.
    std::stop_source speakerWatch_;
};

} // namespace app
