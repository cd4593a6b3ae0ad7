#include "app/ToolbarWindow.h"

#include <utility>

#include "app/ToolbarGlyph.h"
#include "art/Glyphs.h"
#include "art/ProgramIcon.h"
#include "art/ToBitmap.h"
#include "art/ToIcon.h"
#include "base/ProgramInfo.h"
#include "texts/Texts.h"
#include "toolkit/Application.h"

namespace app {

namespace {

constexpr Color ToolbarColor = Rgb(230, 230, 230);
constexpr Color CaptionColor = Rgb(0, 51, 100);
constexpr Color FocusColor = Rgb(0, 51, 100);

art::GlyphPalette PaletteFor(const toolkit::ContrastTheme& theme) {
    if (!theme.On) {
        return {};
    }
    const std::uint32_t highlight = art::ArgbOf(theme.Highlight);
    return {art::ArgbOf(theme.Window),
            {art::ArgbOf(theme.WindowText), highlight, highlight, art::ArgbOf(theme.GrayText)}};
}

} // namespace

ToolbarWindow::ToolbarWindow(toolkit::Application& application, session::ToolbarSession& session,
                             sys::System& system)
    : Form(application), session_(session), system_(system),
      commands_(session, system, application),
      dock_(*this, session, system.Desktop, UndockedBounds), trayIcon_(application) {
    Caption = ProgramName;
    SetBounds(UndockedBounds);
    SetColor(ToolbarColor);
    SetAlphaBlend(true);
    SetAlphaBlendValue(UndockedAlpha);
    OnCreate = [this](Component&) { FormCreate(); };
    OnShow = [this](Component&) { FormShow(); };
    OnDestroy = [this](Component&) { FormDestroy(); };
    OnWindowEnter = [this](Component&) {
        session_.AutoHide.PointerEntered(session::PointerWindow::Toolbar);
    };
    OnWindowLeave = [this](Component&) {
        session_.AutoHide.PointerLeft(session::PointerWindow::Toolbar);
    };
    OnMouseEnter = [this](Component&) { session_.AutoHide.Rewind(); };
    OnMouseMove = [this](Component&, toolkit::ShiftState, int, int) { session_.AutoHide.Start(); };
    OnHotKey = [this](Component&, int) { OnHotKeyPressed(); };
    OnKeyDown = [this](Component&, toolkit::Key key, toolkit::ShiftState shift) {
        keyboard_.KeyDown(key, shift);
    };
    OnFocusLost = [this](Component&) { keyboard_.Drop(); };
    OnDisplayChanged = [this](Component&) { dock_.DisplayChanged(); };
    OnContrastChanged = [this](Component&) {
        ShowContrast();
        ShowGlyphs();
    };
    // Once the window is made, and after a DPI change has put it where the system
    // suggested: the toolbar lays itself out and goes to its place at the scale.
    OnScaleChanged = [this](Component&) {
        LayOut();
        dock_.ScaleChanged();
    };
    OnSessionEnding = [this](Component&) { SessionEnding(); };

    dock_.OnPlaced = [this] { PlaceSettingsWindow(); };
    session_.AutoHide.OnRunOut = [this] { AutoHideRanOut(); };
    session_.DockRequested.push_back([this] { SetLeft(dock_.DockedLeftPosition()); });
    session_.OpacityApplied.push_back(
        [this](settings::Opacity opacity) { SetAlphaBlend(opacity.Blend, opacity.Alpha); });
    // An open settings window applies the options once more as the program ends.
    session_.TrayIconApplied.push_back([this](bool visible) {
        trayIcon_.SetVisible(visible && !trayRemoved_);
        ShowPending();
    });
    later_.OnChanged = [this] { ShowPending(); };

    BuildCommandSurface();
    ShowContrast();

    trayIcon_.PopupMenu = &trayMenu_;
    trayIcon_.OnClick = [this](Component&) { OnTrayClick(); };
    trayIcon_.OnKeySelect = [this](Component&) { OnTrayKeySelect(); };
    commands_.ShowNotice = [this](const std::wstring& title, const std::wstring& text) {
        trayIcon_.ShowBalloon(title, text);
        later_.NoticeShown();
    };
}

void ToolbarWindow::BuildCommandSurface() {
    for (int i = 0; i < CommandCount; ++i) {
        const CommandLook& look = CommandLooks[i];
        const auto command = Command(i);

        controls::RoundGlyphButton& button = buttons_[i];
        button.SetParent(this);
        button.SetFlat(true);
        button.SetAlignment(toolkit::HorizontalAlignment::Center);
        button.SetLayout(look.Layout);
        button.Hint = look.Hint ? texts::Get(*look.Hint) : L"";

        toolkit::Label& caption = captions_[i];
        caption.SetParent(this);
        caption.SetVisible(false);
        caption.SetCaption(texts::Get(look.Caption));
        caption.SetAlignment(toolkit::HorizontalAlignment::Center);
        caption.SetTransparent(true);
        caption.Font = {L"Tahoma", 12};

        button.OnMouseEnter = [this](Component&) { session_.AutoHide.Rewind(); };
        button.OnMouseMove = [this, &caption](Component&, toolkit::ShiftState, int, int) {
            session_.AutoHide.Start();
            caption.SetVisible(session_.Options.ShowHints);
        };
        button.OnMouseLeave = [&caption](Component&) { caption.SetVisible(false); };
        button.OnClick = [this, command](Component&) { RunCommand(command); };
        // A right press and release on the button: the pressed look, and for a
        // power command its menu of later runs.
        button.OnMouseDown = [this, command](Component&, toolkit::MouseButton which,
                                             toolkit::ShiftState, int, int) {
            if (which == toolkit::MouseButton::Right) {
                rightPressed_ = command;
            }
        };
        button.OnMouseUp = [this, command, &button](Component&, toolkit::MouseButton which,
                                                    toolkit::ShiftState, int x, int y) {
            if (which != toolkit::MouseButton::Right) {
                return;
            }
            const bool pressedHere = std::exchange(rightPressed_, std::nullopt) == command;
            if (pressedHere && x >= 0 && y >= 0 && x < button.Width() && y < button.Height()) {
                OpenMenuAt(command, {button.Left() + x, button.Top() + y});
            }
        };

        toolkit::MenuItem& item = trayMenu_.Add(texts::Get(look.MenuCaption));
        switch (command) {
        case Command::Settings:
            item.OnClick = [this](Component&) { OnTraySettingsClick(); };
            break;
        case Command::Exit:
            item.OnClick = [this](Component&) { GetApplication().Terminate(); };
            break;
        default:
            item.OnClick = [this, command](Component&) { RunCommand(command); };
            break;
        }
    }
}

void ToolbarWindow::LayOut() {
    const toolkit::Scale scale = GetScale();
    for (int i = 0; i < CommandCount; ++i) {
        const CommandLook& look = CommandLooks[i];
        buttons_[i].SetBounds(
            scale.Scaled({look.Left, look.Top, CommandButtonSize, CommandButtonSize}));
        FitCaption(Command(i));
    }
    ShowGlyphs();
    SetBounds({Left(), Top(), scale.Scaled(ToolbarWidth), scale.Scaled(ToolbarHeight)});
    const int iconSize = GetApplication().GetPlatform().SmallIconSize(scale.Dpi());
    trayIcon_.SetIcon(art::ToIcon(art::DrawTrayIcon(iconSize)));
}

// A caption wider than its place under the button takes the room it needs, as far as the
// toolbar is wide, still centred under the button where the toolbar's edges allow.
void ToolbarWindow::FitCaption(Command command) {
    const toolkit::Scale scale = GetScale();
    const CommandLook& look = CommandLooks[int(command)];
    toolkit::Label& caption = CaptionLabel(command);
    caption.SetBounds(
        toolkit::CentredToFit(scale.Scaled({look.Left - 5, look.Top + CommandButtonSize,
                                            CommandCaptionWidth, CommandCaptionHeight}),
                              caption.TextExtent().Width, scale.Scaled(ToolbarWidth)));
}

void ToolbarWindow::CreateParams(toolkit::CreateParams& params) {
    Form::CreateParams(params);
    params.ToolWindow = true;
    params.TopMost = true;
    params.Owner = system_.Desktop.DesktopWindow();
    params.SessionNotifications = true;
}

// The window's own part of start-up; the program runs the rest in its order.
void ToolbarWindow::FormCreate() {
    SetDoubleBuffered(true);
    session_.Muted = false;
    // Once the toolbar is on screen: the audio service is slow to reach.
    GetApplication().Post([this] { WatchSpeaker(); }, speakerWatch_.get_token());
    ShowPending();
}

void ToolbarWindow::EnableActions(settingswindow::AllowedActions allowed) {
    allowed_ = allowed;
    Button(Command::StandBy).SetEnabled(allowed.StandBy);
    MenuItem(Command::StandBy).Enabled = allowed.StandBy;
    Button(Command::Hibernate).SetEnabled(allowed.Hibernate);
    MenuItem(Command::Hibernate).Enabled = allowed.Hibernate;
}

settingswindow::SettingsWindow& ToolbarWindow::SettingsForm() {
    if (!settingsWindow_) {
        settingsWindow_ = &GetApplication().CreateForm<settingswindow::SettingsWindow>(
            session_, *this, system_, allowed_);
    }
    return *settingsWindow_;
}

void ToolbarWindow::FormShow() {
    const WindowId applicationWindow = GetApplication().Handle();
    if (system_.Desktop.IsWindowVisible(applicationWindow)) {
        system_.Desktop.HideWindow(applicationWindow);
    }
}

void ToolbarWindow::FormDestroy() {
    speakerWatch_.request_stop();
    menuOpening_.request_stop();
    system_.Speaker.Unwatch();
    session_.AutoHide.OnRunOut = nullptr;
    trayIcon_.SetVisible(false);
}

// An open settings window commits first, as its hide would; then the icon goes,
// which the shell would otherwise keep until the pointer passes over it.
void ToolbarWindow::SessionEnding() {
    if (SettingsWindowVisible()) {
        settingsWindow_->CommitOnSessionEnd();
    }
    trayIcon_.SetVisible(false);
}

void ToolbarWindow::RemoveTrayIcon() {
    trayRemoved_ = true;
    trayIcon_.SetVisible(false);
}

void ToolbarWindow::PlaceSettingsWindow() {
    if (SettingsWindowVisible()) {
        settingsWindow_->PlaceBesideOwner();
    }
}

void ToolbarWindow::AutoHideRanOut() {
    keyboard_.GiveBack();
    if (SettingsWindowVisible()) {
        settingsWindow_->HideAfterCountdown();
    }
    dock_.SlideAway();
}

// Back at its place but neither shown nor raised, and the keyboard's focus
// stays where the user has it.
void ToolbarWindow::OnHotKeyPressed() {
    session_.AutoHide.Start();
    dock_.ReturnToEdge();
}

void ToolbarWindow::OnTrayClick() {
    dock_.Reveal();
    session_.AutoHide.Start();
}

// The keyboard's way onto the toolbar: as a click, with the focus on its first button.
void ToolbarWindow::OnTrayKeySelect() {
    OnTrayClick();
    keyboard_.Take();
}

void ToolbarWindow::SettingsToggle() {
    dock_.Reveal();
    if (SettingsWindowVisible()) {
        settingsWindow_->Hide();
        return;
    }
    SettingsForm();
    settingsWindow_->PlaceBesideOwner();
    GetApplication().ProcessMessages();
    settingsWindow_->Show();
    session_.AutoHide.AssumePointerInside();
}

void ToolbarWindow::OnTraySettingsClick() {
    SettingsToggle();
    if (!SettingsWindowVisible()) {
        session_.AutoHide.DropAssumedPointer();
    }
}

// The button follows the default output device, whichever it is; while there is
// none, it keeps its own toggle.
void ToolbarWindow::WatchSpeaker() {
    ShowSpeakerState();
    const std::stop_token stop = speakerWatch_.get_token();
    system_.Speaker.Watch(
        [this, stop](bool muted) {
            GetApplication().Post([this, muted] { ShowMuteState(muted); }, stop);
        },
        [this, stop] {
            GetApplication().Post(
                [this] {
                    system_.Speaker.FollowDefault();
                    ShowSpeakerState();
                },
                stop);
        });
}

void ToolbarWindow::ShowSpeakerState() {
    if (const std::optional<bool> muted = system_.Speaker.Muted()) {
        ShowMuteState(*muted);
    }
}

// The system takes the key in its own time: the button shows the state the key
// leads to, and the device's report of the change follows.
void ToolbarWindow::OnMuteClick() {
    const std::optional<bool> before = system_.Speaker.Muted();
    commands_.PressMuteKey();
    ShowMuteState(!before.value_or(session_.Muted));
}

// The device reports every volume step as well: only a change of the state repaints.
void ToolbarWindow::ShowMuteState(bool muted) {
    if (muted == session_.Muted) {
        return;
    }
    session_.Muted = muted;
    Button(Command::Mute).SetGlyph(GlyphFor(Command::Mute));
    const wchar_t* caption = texts::Get(muted ? texts::TextId::Unmute : texts::TextId::Mute);
    CaptionLabel(Command::Mute).SetCaption(caption);
    FitCaption(Command::Mute);
    MenuItem(Command::Mute).Caption = caption;
    NotifyAccessible(toolkit::AccessibleChange::Name, int(Command::Mute));
}

art::Glyph ToolbarWindow::GlyphOf(Command command) const {
    if (command == Command::Mute && session_.Muted) {
        return art::Glyph::SpeakerMuted;
    }
    return CommandLooks[int(command)].Glyph;
}

// A button's glyph at the toolbar's scale, in our look or the system's colours
// under high contrast.
controls::GlyphCells ToolbarWindow::GlyphFor(Command command) const {
    return ToolbarGlyph(GlyphOf(command), GetScale().Scaled(CommandButtonSize),
                        PaletteFor(Contrast()));
}

// Set once the window knows its scale, and again when the contrast changes; the
// cells are drawn as the buttons first show them.
void ToolbarWindow::ShowGlyphs() {
    for (int i = 0; i < CommandCount; ++i) {
        buttons_[i].SetGlyph(GlyphFor(Command(i)));
    }
}

// Our look, or the system's colours under high contrast.
void ToolbarWindow::ShowContrast() {
    const toolkit::ContrastTheme& theme = Contrast();
    SetColor(theme.On ? theme.Window : ToolbarColor);
    for (int i = 0; i < CommandCount; ++i) {
        buttons_[i].SetFocusColor(theme.On ? theme.Highlight : FocusColor);
        captions_[i].Font.Color = theme.On ? theme.WindowText : CaptionColor;
    }
}

void ToolbarWindow::RunCommand(Command command) {
    switch (command) {
    case Command::StandBy:
        commands_.StandBy();
        break;
    case Command::Hibernate:
        commands_.Hibernate();
        break;
    case Command::LockStation:
        commands_.LockStation();
        break;
    case Command::LogOff:
        commands_.LogOff();
        break;
    case Command::Screensaver:
        commands_.Screensaver(Handle());
        break;
    case Command::MonitorOff:
        commands_.MonitorOff();
        break;
    case Command::Restart:
        commands_.Restart();
        break;
    case Command::ShutDown:
        commands_.ShutDown();
        break;
    case Command::HelpPage:
        commands_.OpenHelpPage(Handle());
        break;
    case Command::Mute:
        OnMuteClick();
        break;
    case Command::Settings:
        SettingsToggle();
        break;
    case Command::Exit:
        GetApplication().Terminate();
        break;
    }
}

void ToolbarWindow::OpenMenuAt(Command command, toolkit::Point at) {
    if (CommandTimer::CanWait(command)) {
        GetApplication().Post([this, command, at] { later_.OpenMenu(command, at); },
                              menuOpening_.get_token());
    }
}

// From the keyboard, under the button, as the system opens a menu for a focused control.
void ToolbarWindow::OpenMenuBelow(Command command) {
    const controls::RoundGlyphButton& button = Button(command);
    later_.OpenMenu(command, {button.Left() + button.Width() / 2, button.Top() + button.Height()});
}

// The tray icon's hint says what is pending; without the tray icon the caption under the
// button says when; screen readers read it as the button's description.
void ToolbarWindow::ShowPending() {
    const std::wstring text = later_.PendingText();
    trayIcon_.SetHint(std::wstring(ProgramName) + L" " + ProgramVersion +
                      (text.empty() ? L"" : L"\n" + text));
    const auto& pending = later_.Pending();
    for (int i = 0; i < CommandCount; ++i) {
        const auto command = Command(i);
        if (!CommandTimer::CanWait(command)) {
            continue;
        }
        const bool onButton = pending && pending->Of == command;
        const std::wstring caption =
            onButton && !trayIcon_.Visible()
                ? texts::Format(texts::TextId::PendingCaption, {later_.PendingTime()})
                : std::wstring(texts::Get(CommandLooks[i].Caption));
        if (caption != captions_[i].Caption()) {
            captions_[i].SetCaption(caption);
            FitCaption(command);
        }
        const std::wstring description = onButton ? text : L"";
        if (description != descriptions_[i]) {
            descriptions_[i] = description;
            NotifyAccessible(toolkit::AccessibleChange::Description, i);
        }
    }
}

std::vector<toolkit::AccessibleElement> ToolbarWindow::AccessibleElements() const {
    std::vector<toolkit::AccessibleElement> elements;
    for (int i = 0; i < CommandCount; ++i) {
        const controls::RoundGlyphButton& button = buttons_[i];
        // The Mute button has no hint: its name is its caption, Mute or Unmute.
        const std::wstring& name =
            Command(i) == Command::Mute ? captions_[i].Caption() : button.Hint;
        elements.push_back({name,
                            toolkit::AccessibleRole::PushButton,
                            {.Unavailable = !button.Enabled(), .Focused = keyboard_.Focused() == i},
                            button.BoundsRect(),
                            texts::Get(texts::TextId::PressAction),
                            descriptions_[i]});
    }
    return elements;
}

void ToolbarWindow::DoDefaultAction(int index) {
    if (index >= 0 && index < CommandCount && buttons_[index].Enabled()) {
        RunCommand(Command(index));
    }
}

} // namespace app
