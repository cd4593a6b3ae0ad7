#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stop_token>

#include "app/ButtonGrid.h"
#include "app/DockingGeometry.h"
#include "app/PowerCommands.h"
#include "art/Glyphs.h"
#include "controls/RoundGlyphButton.h"
#include "session/ToolbarSession.h"
#include "settingswindow/SettingsWindow.h"
#include "system/System.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/TrayIcon.h"

// The toolbar window: a borderless, top-most tool window docked at a screen edge,
// twelve command buttons with hover captions and a tray icon with the same
// commands. It slides off its edge when the pointer has been away for 3 s and
// comes back when the pointer touches an edge at its height, on Ctrl+Alt+F5, on
// a tray click and for the settings window, which it shows beside itself. It
// docks again whenever the monitors, the work area or its scale change. Its
// sizes and places are in units, shown at the scale of its monitor.
class ToolbarWindow : public toolkit::Form {
public:
    static constexpr int ToolbarWidth = 125;
    static constexpr int ToolbarHeight = 430;
    // Where the toolbar stays, and how opaque, when the settings file cannot be
    // read at start-up: the rest of start-up is skipped then.
    static constexpr toolkit::Bounds UndockedBounds{269, 114, ToolbarWidth, ToolbarHeight};
    static constexpr std::uint8_t UndockedAlpha = 238;
    static constexpr int HotKeyId = 0;
    static constexpr int SlideSteps = 7;
    static constexpr unsigned SlidePauseMs = 20;

    // The commands in grid order, row by row, left column first; also the
    // order of the tray menu.
    enum class Command {
        StandBy,
        Hibernate,
        LockStation,
        LogOff,
        Screensaver,
        MonitorOff,
        Restart,
        ShutDown,
        Mute,
        Settings,
        HelpPage,
        Exit,
    };
    static constexpr int CommandCount = 12;

    ToolbarWindow(toolkit::Application& application, ToolbarSession& session, sys::System& system);

    // The settings window beside the toolbar, made when first asked for.
    SettingsWindow& SettingsForm();

    void FormCreate(Component& sender);
    void FormShow(Component& sender);
    void FormDestroy(Component& sender);

    RoundGlyphButton& Button(Command command) { return buttons_[int(command)]; }
    toolkit::Label& CaptionLabel(Command command) { return captions_[int(command)]; }
    toolkit::MenuItem& MenuItem(Command command) { return trayMenu_.Items(int(command)); }
    toolkit::TrayIcon& Tray() { return trayIcon_; }
    bool HideTimerRunning() const { return session_.AutoHide.Running(); }
    // What the power buttons and items run.
    PowerCommands& Commands() { return commands_; }

    // A pointer event anywhere on the desktop, from the pointer hook.
    void PointerAt(int x, int y);
    void SettingsToggle();

    // The twelve buttons for screen readers, in grid order; the default action
    // of each runs its command as a click does.
    std::vector<toolkit::AccessibleElement> AccessibleElements() const override;
    void DoDefaultAction(int index) override;

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    void BuildCommandSurface();
    // The buttons, captions, glyphs, tray icon and the window's size at the form's scale.
    void LayOut();
    void ScaleChanged();
    DockingGeometry Docking() const;
    void RunCommand(Command command);
    // The countdown ran out: the settings window hides and the toolbar slides away.
    void AutoHideRanOut();
    void WatchSpeaker();
    void OnMuteClick();
    void ShowMuteState(bool muted);
    art::Glyph GlyphOf(Command command) const;
    const toolkit::Bitmap& GlyphFor(Command command) const;
    void ShowGlyphs();
    // The colours of the window, its focus marks and captions, for high contrast on or off.
    void ShowContrast();
    void OnTrayClick();
    void OnTraySettingsClick();
    void OnHotKeyPressed();
    void RenewHookAndHotKey();
    void InstallPointerHook();
    int DockedLeftPosition() const;
    // The monitors changed: the toolbar takes the same place on the new desktop.
    void Redock();
    // Toolbar at its docked position, shown and in front.
    void Reveal();
    void RevealAtEdge(bool left);
    void Slide();
    bool SettingsWindowVisible() const { return settingsWindow_ && settingsWindow_->Visible(); }

    // The keyboard: the focus among the buttons, and back to the window that had it.
    void FormKeyDown(toolkit::Key key, toolkit::ShiftState shift);
    void TakeKeyboardFocus();
    void GiveFocusBack();
    void DropKeyboardFocus();
    // The focus mark and caption move from the button focused before to the one now.
    void ShowKeyboardFocus(int previous);

    ToolbarSession& session_;
    sys::System& system_;
    PowerCommands commands_;
    toolkit::PopupMenu trayMenu_;
    toolkit::TrayIcon trayIcon_;
    std::array<RoundGlyphButton, CommandCount> buttons_;
    std::array<toolkit::Label, CommandCount> captions_;
    DockingGeometry docking_;
    ButtonGrid grid_{2, CommandCount, [this](int index) { return buttons_[index].Enabled(); }};
    // The window that had the keyboard focus before the hot key took it.
    WindowId focusReturn_ = 0;
    SettingsWindow* settingsWindow_ = nullptr;
    bool hotKeyRegistered_ = false;
    // Start-up docked the toolbar; until then it keeps its undocked place.
    bool docked_ = false;
    bool sliding_ = false;
    // Counts the returns to the docked position, so that a slide sees one
    // happen while it hands messages on, and stops.
    unsigned reveals_ = 0;
    // Stopped before the device is no longer watched, so that no report of it
    // reaches the toolbar after its end.
    std::stop_source speakerWatch_;
};
