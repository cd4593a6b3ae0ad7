#include "app/ToolbarWindow.h"

#include <map>

#include "app/EdgeTouch.h"
#include "app/StartupShortcut.h"
#include "art/Glyphs.h"
#include "art/ProgramIcon.h"
#include "art/ToBitmap.h"
#include "art/ToIcon.h"
#include "base/ProgramInfo.h"
#include "settings/OpacityRule.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFolders.h"
#include "toolkit/Application.h"

namespace {

constexpr Color ToolbarColor = Rgb(230, 230, 230);
constexpr Color CaptionColor = Rgb(0, 51, 100);
constexpr int ButtonSize = 55;
constexpr int CaptionWidth = 65;
constexpr int CaptionHeight = 15;

struct CommandLook {
    art::Glyph Glyph;
    int Left;
    int Top;
    const wchar_t* Hint; // kept with the button, never shown
    const wchar_t* Caption;
    const wchar_t* MenuCaption;
    GlyphPlacement Layout;
};

// In grid order. "Screenaver" is how the caption under Screensaver reads.
constexpr CommandLook Looks[ToolbarWindow::CommandCount] = {
    {art::Glyph::StandBy, 5, 5, L"Stand By", L"Stand By", L"Stand By", GlyphPlacement::Center},
    {art::Glyph::Hibernate, 65, 5, L"Hibernate", L"Hibernate", L"Hibernate",
     GlyphPlacement::Center},
    {art::Glyph::LockStation, 5, 80, L"Lock Station", L"Lock", L"Lock", GlyphPlacement::Center},
    {art::Glyph::LogOff, 65, 80, L"Log Off", L"Log Off", L"Log Off", GlyphPlacement::Center},
    {art::Glyph::Screensaver, 5, 150, L"Screensaver", L"Screenaver", L"Screensaver",
     GlyphPlacement::Center},
    {art::Glyph::MonitorOff, 65, 150, L"Monitor Off", L"Monitor Off", L"Monitor Off",
     GlyphPlacement::Center},
    {art::Glyph::Restart, 5, 220, L"Restart", L"Restart", L"Restart", GlyphPlacement::Center},
    {art::Glyph::ShutDown, 65, 220, L"Shut Down", L"Shut Down", L"Shut Down",
     GlyphPlacement::Center},
    {art::Glyph::Speaker, 5, 290, L"", L"Mute", L"Mute", GlyphPlacement::Left},
    {art::Glyph::Settings, 65, 290, L"Settings", L"Settings", L"Settings", GlyphPlacement::Center},
    {art::Glyph::HelpPage, 5, 360, L"Help Page", L"Help Page", L"Help Page", GlyphPlacement::Left},
    {art::Glyph::Exit, 65, 360, L"Exit", L"Exit", L"Exit", GlyphPlacement::Left},
};

// Drawn once per process: the artwork is anti-aliased by supersampling, and
// every toolbar shows the same strips.
const toolkit::Bitmap& GlyphBitmap(art::Glyph glyph) {
    static const auto strips = [] {
        std::map<art::Glyph, toolkit::Bitmap> drawn;
        for (art::Glyph each : art::AllGlyphs) {
            drawn[each] = art::ToBitmap(art::DrawGlyphStrip(each));
        }
        return drawn;
    }();
    return strips.at(glyph);
}

} // namespace

ToolbarWindow::ToolbarWindow(toolkit::Application& application, ProgramState& state,
                             sys::System& system)
    : Form(application), state_(state), system_(system), commands_(state, system, application),
      hideTimer_(application), trayIcon_(application) {
    Caption = ProgramName;
    SetBounds({269, 114, ToolbarWidth, ToolbarHeight});
    SetColor(ToolbarColor);
    SetAlphaBlend(true);
    SetAlphaBlendValue(238);
    OnCreate = [this](Component& sender) { FormCreate(sender); };
    OnShow = [this](Component& sender) { FormShow(sender); };
    OnDestroy = [this](Component& sender) { FormDestroy(sender); };
    OnMouseEnter = [this](Component&) {
        state_.MouseInside = true;
        state_.HideCountdown = HideCountdownTicks;
    };
    OnMouseLeave = [this](Component&) { state_.MouseInside = false; };
    OnMouseMove = [this](Component&, toolkit::ShiftState, int, int) { Start(); };
    OnHotKey = [this](Component&, int) { OnHotKeyPressed(); };
    OnSessionResumed = [this](Component&) { RenewHookAndHotKey(); };

    hideTimer_.SetEnabled(false);
    hideTimer_.SetInterval(HideTickMs);
    hideTimer_.OnTimer = [this](Component&) { HideTick(); };

    speakerGlyph_ = GlyphBitmap(art::Glyph::Speaker);
    mutedGlyph_ = GlyphBitmap(art::Glyph::SpeakerMuted);
    BuildCommandSurface();

    trayIcon_.SetIcon(art::ToIcon(art::DrawTrayIcon()));
    trayIcon_.PopupMenu = &trayMenu_;
    trayIcon_.OnClick = [this](Component&) { OnTrayClick(); };
}

void ToolbarWindow::BuildCommandSurface() {
    for (int i = 0; i < CommandCount; ++i) {
        const CommandLook& look = Looks[i];
        const auto command = Command(i);

        RoundGlyphButton& button = buttons_[i];
        button.SetParent(this);
        button.SetBounds({look.Left, look.Top, ButtonSize, ButtonSize});
        button.SetFlat(true);
        button.SetAlignment(toolkit::HorizontalAlignment::Center);
        button.SetLayout(look.Layout);
        button.SetGlyph(GlyphBitmap(look.Glyph));
        button.Hint = look.Hint;

        toolkit::Label& caption = captions_[i];
        caption.SetParent(this);
        caption.SetBounds({look.Left - 5, look.Top + ButtonSize, CaptionWidth, CaptionHeight});
        caption.SetVisible(false);
        caption.SetCaption(look.Caption);
        caption.SetAlignment(toolkit::HorizontalAlignment::Center);
        caption.SetTransparent(true);
        caption.Font = {L"Tahoma", 12, CaptionColor};

        button.OnMouseEnter = [this](Component&) {
            state_.MouseInside = true;
            state_.HideCountdown = HideCountdownTicks;
        };
        button.OnMouseMove = [this, &caption](Component&, toolkit::ShiftState, int, int) {
            Start();
            caption.SetVisible(state_.Settings.ShowHints);
        };
        button.OnMouseExit = [this, &caption](Component&) {
            caption.SetVisible(false);
            state_.MouseInside = false;
        };
        button.OnClick = [this, command](Component&) { RunCommand(command); };

        toolkit::MenuItem& item = trayMenu_.Add(look.MenuCaption);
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

void ToolbarWindow::CreateParams(toolkit::CreateParams& params) {
    Form::CreateParams(params);
    params.ToolWindow = true;
    params.TopMost = true;
    params.Owner = system_.Desktop.DesktopWindow();
    params.SessionNotifications = true;
}

void ToolbarWindow::FormCreate(Component&) {
    hotKeyRegistered_ = system_.HotKeys.Register(
        Handle(), HotKeyId, {.Control = true, .Alt = true, .Key = sys::Key::F5});
    InstallPointerHook();
    state_.MouseInside = false;
    SetDoubleBuffered(true);
    state_.Muted = false;
    state_.AppName = ProgramName;
    state_.AppVersion = ProgramVersion;
    trayIcon_.SetHint(state_.AppName + L" " + state_.AppVersion);

    if (!PrepareSettingsFolder(system_.Folders, system_.Files, state_.AppName,
                               state_.SettingsFolder)) {
        GetApplication().ShowError(L"Please run this program under Windows XP, Vista, 7 or 8!");
        GetApplication().Terminate();
        return;
    }
    state_.StartupFolder = GetSpecialFolder(system_.Folders, sys::UserFolder::Startup, false);
    PowerManager& power = commands_.Manager();
    Button(Command::StandBy).SetEnabled(power.IsSuspendAllowed());
    MenuItem(Command::StandBy).Enabled = power.IsSuspendAllowed();
    Button(Command::Hibernate).SetEnabled(power.IsHibernateAllowed());
    MenuItem(Command::Hibernate).Enabled = power.IsHibernateAllowed();

    state_.Settings = ::Settings{};
    // Deliberate: a file that cannot be read throws here, so the toolbar keeps its
    // design position and opacity and nothing below runs.
    LoadSettings(system_.Files, state_.SettingsFolder, state_.Settings);

    state_.DockedLeft = true;
    SetLeft(0);
    Start();
    SetTop((system_.Desktop.PrimaryScreenHeight() - ToolbarHeight) / 2);
    const Opacity opacity = ClampOpacity(state_.Settings);
    SetAlphaBlend(opacity.Blend, opacity.Alpha);
    trayIcon_.SetVisible(state_.Settings.ShowTrayIcon);
    // Last: a shell link object that cannot be made is reported, and start-up is complete.
    if (state_.Settings.AutoRun) {
        CreateStartupShortcut();
    } else {
        RemoveStartupShortcut();
    }
}

void ToolbarWindow::FormShow(Component&) {
    const WindowId applicationWindow = GetApplication().Handle();
    if (system_.Desktop.IsWindowVisible(applicationWindow)) {
        system_.Desktop.HideWindow(applicationWindow);
    }
}

void ToolbarWindow::FormDestroy(Component&) {
    system_.Hook.Remove();
    system_.HotKeys.Unregister(Handle(), HotKeyId);
    trayIcon_.SetVisible(false);
}

void ToolbarWindow::InstallPointerHook() {
    system_.Hook.Install(
        [this](int x, int y) { GetApplication().Dispatch([&] { PointerAt(x, y); }); });
}

// Windows drops a low-level hook that once answered too slowly, without a word,
// and a hot key taken by another program may be free again: after a resume or
// an unlock both are set up afresh.
void ToolbarWindow::RenewHookAndHotKey() {
    system_.Hook.Remove();
    InstallPointerHook();
    if (!hotKeyRegistered_) {
        hotKeyRegistered_ = system_.HotKeys.Register(
            Handle(), HotKeyId, {.Control = true, .Alt = true, .Key = sys::Key::F5});
    }
}

int ToolbarWindow::DockedLeftPosition() const {
    return state_.DockedLeft ? 0 : system_.Desktop.PrimaryScreenWidth() - ToolbarWidth;
}

void ToolbarWindow::Start() {
    if (!state_.Settings.AutoHide) {
        return;
    }
    if (!hideTimer_.Enabled()) {
        hideTimer_.SetEnabled(true);
    }
    state_.HideCountdown = HideCountdownTicks;
}

void ToolbarWindow::HideTick() {
    if (state_.MouseInside) {
        return;
    }
    if (state_.HideCountdown > 0) {
        --state_.HideCountdown;
    }
    if (state_.HideCountdown != 0) {
        return;
    }
    hideTimer_.SetEnabled(false);
    if (SettingsWindowVisible()) {
        settingsWindow_->Hide();
    }
    Slide();
}

// Seven steps of 1, 4, 9 ... 49 pixels, 140 in all, each from where the toolbar
// is then. Messages are handled between the steps, so the pointer hook, the hot
// key or the tray icon may bring the toolbar back meanwhile: the slide then
// stops where they put it rather than carry it off again, and a tick that comes
// in the middle does not start a second slide.
void ToolbarWindow::Slide() {
    if (sliding_) {
        return;
    }
    sliding_ = true;
    const unsigned reveals = reveals_;
    for (int step = 1; step <= SlideSteps; ++step) {
        const int offset = step * step;
        SetLeft(state_.DockedLeft ? Left() - offset : Left() + offset);
        GetApplication().ProcessMessages();
        if (reveals_ != reveals || GetApplication().Terminated()) {
            break;
        }
        GetApplication().GetPlatform().Pause(SlidePauseMs);
    }
    sliding_ = false;
}

void ToolbarWindow::PointerAt(int x, int y) {
    const EdgeTouch touch = TouchedEdges(x, y, Top(), system_.Desktop.PrimaryScreenWidth());
    if (touch.Left) {
        RevealAtEdge(true);
    }
    if (touch.Right) {
        RevealAtEdge(false);
    }
}

void ToolbarWindow::RevealAtEdge(bool left) {
    const int position = left ? 0 : system_.Desktop.PrimaryScreenWidth() - ToolbarWidth;
    if (Left() != position) {
        SetLeft(position);
    }
    Show();
    BringToFront();
    ++reveals_;
    Start();
    state_.DockedLeft = left;
    if (SettingsWindowVisible()) {
        PlaceSettingsWindow();
    }
}

void ToolbarWindow::PlaceSettingsWindow() {
    settingsWindow_->SetLeft(state_.DockedLeft ? Left() + Width()
                                               : Left() - settingsWindow_->Width());
    settingsWindow_->SetTop(Top());
}

void ToolbarWindow::Reveal() {
    SetLeft(DockedLeftPosition());
    Show();
    BringToFront();
    ++reveals_;
}

void ToolbarWindow::OnHotKeyPressed() {
    Start();
    // Back at its place but neither shown nor raised, and the settings window stays.
    SetLeft(DockedLeftPosition());
    ++reveals_;
}

void ToolbarWindow::OnTrayClick() {
    Reveal();
    Start();
}

void ToolbarWindow::SettingsToggle() {
    Reveal();
    if (!settingsWindow_) {
        return;
    }
    if (settingsWindow_->Visible()) {
        settingsWindow_->Hide();
        return;
    }
    PlaceSettingsWindow();
    GetApplication().ProcessMessages();
    settingsWindow_->Show();
    state_.MouseInside = true;
    state_.HideCountdown = HideCountdownTicks;
}

void ToolbarWindow::OnTraySettingsClick() {
    SettingsToggle();
    if (!SettingsWindowVisible()) {
        state_.MouseInside = false;
    }
}

void ToolbarWindow::ShowAtEdgeAndStopCountdown() {
    SetLeft(DockedLeftPosition());
    hideTimer_.SetEnabled(false);
}

void ToolbarWindow::CreateStartupShortcut() {
    ::CreateStartupShortcut(system_.Links, state_.StartupFolder, GetApplication().ExeName());
}

void ToolbarWindow::RemoveStartupShortcut() {
    ::RemoveStartupShortcut(system_.Files, state_.StartupFolder);
}

void ToolbarWindow::OnMuteClick() {
    commands_.PressMuteKey();
    state_.Muted = !state_.Muted;
    Button(Command::Mute).SetGlyph(state_.Muted ? mutedGlyph_ : speakerGlyph_);
    const wchar_t* caption = state_.Muted ? L"Unmute" : L"Mute";
    CaptionLabel(Command::Mute).SetCaption(caption);
    MenuItem(Command::Mute).Caption = caption;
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
