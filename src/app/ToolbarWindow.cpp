#include "app/ToolbarWindow.h"

#include "app/EdgeTouch.h"
#include "app/GlyphStrip.h"
#include "art/Glyphs.h"
#include "art/ProgramIcon.h"
#include "art/ToBitmap.h"
#include "art/ToIcon.h"
#include "base/ProgramInfo.h"
#include "toolkit/Application.h"

namespace {

constexpr Color ToolbarColor = Rgb(230, 230, 230);
constexpr Color CaptionColor = Rgb(0, 51, 100);
constexpr Color FocusColor = Rgb(0, 51, 100);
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

art::GlyphPalette PaletteFor(const toolkit::ContrastTheme& theme) {
    if (!theme.On) {
        return {};
    }
    const std::uint32_t highlight = art::ArgbOf(theme.Highlight);
    return {art::ArgbOf(theme.Window),
            {art::ArgbOf(theme.WindowText), highlight, highlight, art::ArgbOf(theme.GrayText)}};
}

} // namespace

ToolbarWindow::ToolbarWindow(toolkit::Application& application, ToolbarSession& session,
                             sys::System& system)
    : Form(application), session_(session), system_(system),
      commands_(session, system, application), trayIcon_(application), docking_(Docking()) {
    Caption = ProgramName;
    SetBounds(UndockedBounds);
    SetColor(ToolbarColor);
    SetAlphaBlend(true);
    SetAlphaBlendValue(UndockedAlpha);
    OnCreate = [this](Component& sender) { FormCreate(sender); };
    OnShow = [this](Component& sender) { FormShow(sender); };
    OnDestroy = [this](Component& sender) { FormDestroy(sender); };
    OnMouseEnter = [this](Component&) { session_.AutoHide.PointerEntered(); };
    OnMouseLeave = [this](Component&) { session_.AutoHide.PointerLeft(); };
    OnMouseMove = [this](Component&, toolkit::ShiftState, int, int) { session_.AutoHide.Start(); };
    OnHotKey = [this](Component&, int) { OnHotKeyPressed(); };
    OnKeyDown = [this](Component&, toolkit::Key key, toolkit::ShiftState shift) {
        FormKeyDown(key, shift);
    };
    OnFocusLost = [this](Component&) { DropKeyboardFocus(); };
    OnSessionResumed = [this](Component&) { RenewHookAndHotKey(); };
    OnDisplayChanged = [this](Component&) { Redock(); };
    OnContrastChanged = [this](Component&) {
        ShowContrast();
        ShowGlyphs();
    };
    OnScaleChanged = [this](Component&) { ScaleChanged(); };
    // Started again from the Start menu: the user wants the toolbar, as by the hot key.
    OnAnotherCopyStarted = [this](Component&) { OnHotKeyPressed(); };
    // The shell keeps an icon whose program has gone until the pointer passes over it.
    OnSessionEnding = [this](Component&) { trayIcon_.SetVisible(false); };

    session_.AutoHide.OnRunOut = [this] { AutoHideRanOut(); };
    session_.DockRequested.push_back([this] { SetLeft(DockedLeftPosition()); });
    session_.OpacityApplied.push_back(
        [this](Opacity opacity) { SetAlphaBlend(opacity.Blend, opacity.Alpha); });
    session_.TrayIconApplied.push_back([this](bool visible) { trayIcon_.SetVisible(visible); });

    BuildCommandSurface();
    ShowContrast();

    trayIcon_.PopupMenu = &trayMenu_;
    trayIcon_.OnClick = [this](Component&) { OnTrayClick(); };
}

void ToolbarWindow::BuildCommandSurface() {
    for (int i = 0; i < CommandCount; ++i) {
        const CommandLook& look = Looks[i];
        const auto command = Command(i);

        RoundGlyphButton& button = buttons_[i];
        button.SetParent(this);
        button.SetFlat(true);
        button.SetAlignment(toolkit::HorizontalAlignment::Center);
        button.SetLayout(look.Layout);
        button.Hint = look.Hint;

        toolkit::Label& caption = captions_[i];
        caption.SetParent(this);
        caption.SetVisible(false);
        caption.SetCaption(look.Caption);
        caption.SetAlignment(toolkit::HorizontalAlignment::Center);
        caption.SetTransparent(true);
        caption.Font = {L"Tahoma", 12};

        button.OnMouseEnter = [this](Component&) { session_.AutoHide.PointerEntered(); };
        button.OnMouseMove = [this, &caption](Component&, toolkit::ShiftState, int, int) {
            session_.AutoHide.Start();
            caption.SetVisible(session_.Options.ShowHints);
        };
        button.OnMouseLeave = [this, &caption](Component&) {
            caption.SetVisible(false);
            session_.AutoHide.PointerLeft();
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

void ToolbarWindow::LayOut() {
    const toolkit::Scale scale = GetScale();
    for (int i = 0; i < CommandCount; ++i) {
        const CommandLook& look = Looks[i];
        buttons_[i].SetBounds(scale.Scaled({look.Left, look.Top, ButtonSize, ButtonSize}));
        captions_[i].SetBounds(
            scale.Scaled({look.Left - 5, look.Top + ButtonSize, CaptionWidth, CaptionHeight}));
    }
    ShowGlyphs();
    SetBounds({Left(), Top(), scale.Scaled(ToolbarWidth), scale.Scaled(ToolbarHeight)});
    const int iconSize = GetApplication().GetPlatform().SmallIconSize(scale.Dpi());
    trayIcon_.SetIcon(art::ToIcon(art::DrawTrayIcon(iconSize)));
}

DockingGeometry ToolbarWindow::Docking() const {
    return DockingGeometry(system_.Desktop.Monitors(), GetScale(), ToolbarWidth, ToolbarHeight);
}

// Once the window is made, and after a DPI change has put it where the system
// suggested: the toolbar lays itself out and goes to its place at the scale.
void ToolbarWindow::ScaleChanged() {
    LayOut();
    if (docked_) {
        Redock();
    } else {
        docking_ = Docking();
        SetBounds(GetScale().Scaled(UndockedBounds));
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
    session_.AutoHide.PointerLeft();
    SetDoubleBuffered(true);
    session_.Muted = false;
    WatchSpeaker();
    trayIcon_.SetHint(std::wstring(ProgramName) + L" " + ProgramVersion);

    if (!session_.PrepareFolders(ProgramName)) {
        GetApplication().ShowError(L"Please run this program under Windows XP, Vista, 7 or 8!");
        GetApplication().Terminate();
        return;
    }
    PowerManager& power = commands_.Manager();
    Button(Command::StandBy).SetEnabled(power.IsSuspendAllowed());
    MenuItem(Command::StandBy).Enabled = power.IsSuspendAllowed();
    Button(Command::Hibernate).SetEnabled(power.IsHibernateAllowed());
    MenuItem(Command::Hibernate).Enabled = power.IsHibernateAllowed();

    // Deliberate: a file that cannot be read throws here, so the toolbar keeps its
    // undocked place and opacity and nothing below runs.
    session_.LoadOptions();

    session_.DockedLeft = true;
    docked_ = true;
    SetLeft(docking_.DockedLeft(true));
    SetTop(docking_.Top());
    session_.Apply(ApplyMoment::StartUp);
}

SettingsWindow& ToolbarWindow::SettingsForm() {
    if (!settingsWindow_) {
        PowerManager& power = commands_.Manager();
        settingsWindow_ = &GetApplication().CreateForm<SettingsWindow>(
            session_, *this, system_,
            AllowedActions{power.IsSuspendAllowed(), power.IsHibernateAllowed()});
    }
    return *settingsWindow_;
}

void ToolbarWindow::FormShow(Component&) {
    const WindowId applicationWindow = GetApplication().Handle();
    if (system_.Desktop.IsWindowVisible(applicationWindow)) {
        system_.Desktop.HideWindow(applicationWindow);
    }
}

void ToolbarWindow::FormDestroy(Component&) {
    speakerWatch_.request_stop();
    system_.Speaker.Unwatch();
    session_.AutoHide.OnRunOut = nullptr;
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
    return docking_.DockedLeft(session_.DockedLeft);
}

void ToolbarWindow::Redock() {
    const bool away = Left() == docking_.AwayLeft(session_.DockedLeft);
    docking_ = Docking();
    SetTop(docking_.Top());
    SetLeft(away ? docking_.AwayLeft(session_.DockedLeft) : DockedLeftPosition());
    if (SettingsWindowVisible()) {
        settingsWindow_->PlaceBesideOwner();
    }
}

void ToolbarWindow::AutoHideRanOut() {
    GiveFocusBack();
    if (SettingsWindowVisible()) {
        settingsWindow_->Hide();
        // Its hide starts the countdown again, which must not carry the slid-away toolbar on.
        session_.AutoHide.Stop();
    }
    Slide();
}

// Seven steps of 1, 4, 9 ... 49 units, 140 in all, each from where the toolbar
// is then; the last one ends beyond every monitor, which on a single screen
// without a taskbar at the side is where the 140 units end anyway. Messages are handled between
// the steps, so the pointer hook, the hot key or the tray icon may bring the toolbar back
// meanwhile: the slide then stops where they put it rather than carry it off again, and a tick that
// comes in the middle does not start a second slide. A slide only ever starts from the docked
// position.
void ToolbarWindow::Slide() {
    if (sliding_ || Left() != DockedLeftPosition()) {
        return;
    }
    sliding_ = true;
    const unsigned reveals = reveals_;
    for (int step = 1; step <= SlideSteps; ++step) {
        const int offset = docking_.SlideOffset(step);
        if (step == SlideSteps) {
            SetLeft(docking_.AwayLeft(session_.DockedLeft));
        } else {
            SetLeft(session_.DockedLeft ? Left() - offset : Left() + offset);
        }
        GetApplication().ProcessMessages();
        if (reveals_ != reveals || GetApplication().Terminated()) {
            break;
        }
        GetApplication().GetPlatform().Pause(SlidePauseMs);
    }
    sliding_ = false;
}

void ToolbarWindow::PointerAt(int x, int y) {
    const EdgeTouch touch = docking_.Touched(x, y, Top());
    if (touch.Left) {
        RevealAtEdge(true);
    }
    if (touch.Right) {
        RevealAtEdge(false);
    }
}

void ToolbarWindow::RevealAtEdge(bool left) {
    const int position = docking_.DockedLeft(left);
    if (Left() != position) {
        SetLeft(position);
    }
    Show();
    BringToFront();
    ++reveals_;
    session_.AutoHide.Start();
    session_.DockedLeft = left;
    if (SettingsWindowVisible()) {
        settingsWindow_->PlaceBesideOwner();
    }
}

void ToolbarWindow::Reveal() {
    SetLeft(DockedLeftPosition());
    Show();
    BringToFront();
    ++reveals_;
}

void ToolbarWindow::OnHotKeyPressed() {
    session_.AutoHide.Start();
    // Back at its place but neither shown nor raised, and the settings window stays.
    SetLeft(DockedLeftPosition());
    ++reveals_;
    TakeKeyboardFocus();
}

void ToolbarWindow::OnTrayClick() {
    Reveal();
    session_.AutoHide.Start();
}

void ToolbarWindow::SettingsToggle() {
    Reveal();
    if (SettingsWindowVisible()) {
        settingsWindow_->Hide();
        return;
    }
    SettingsForm();
    settingsWindow_->PlaceBesideOwner();
    GetApplication().ProcessMessages();
    settingsWindow_->Show();
    session_.AutoHide.PointerEntered();
}

void ToolbarWindow::OnTraySettingsClick() {
    SettingsToggle();
    if (!SettingsWindowVisible()) {
        session_.AutoHide.PointerLeft();
    }
}

// Where the system tells the device's mute, the button shows it, also when
// another program or the keyboard changes it; elsewhere the button toggles.
void ToolbarWindow::WatchSpeaker() {
    if (const std::optional<bool> muted = system_.Speaker.Muted()) {
        ShowMuteState(*muted);
    }
    system_.Speaker.Watch([this, stop = speakerWatch_.get_token()](bool muted) {
        GetApplication().Post([this, muted] { ShowMuteState(muted); }, stop);
    });
}

// The system takes the key in its own time: the button shows the state the key
// leads to, and the device's report of the change follows.
void ToolbarWindow::OnMuteClick() {
    const std::optional<bool> before = system_.Speaker.Muted();
    commands_.PressMuteKey();
    ShowMuteState(!before.value_or(session_.Muted));
}

void ToolbarWindow::ShowMuteState(bool muted) {
    const bool changed = muted != session_.Muted;
    session_.Muted = muted;
    Button(Command::Mute).SetGlyph(GlyphFor(Command::Mute));
    const wchar_t* caption = muted ? L"Unmute" : L"Mute";
    CaptionLabel(Command::Mute).SetCaption(caption);
    MenuItem(Command::Mute).Caption = caption;
    if (changed) {
        NotifyAccessible(toolkit::AccessibleChange::Name, int(Command::Mute));
    }
}

art::Glyph ToolbarWindow::GlyphOf(Command command) const {
    if (command == Command::Mute && session_.Muted) {
        return art::Glyph::SpeakerMuted;
    }
    return Looks[int(command)].Glyph;
}

// The strip of a button's glyph at the toolbar's scale, in our look or the
// system's colours under high contrast.
const toolkit::Bitmap& ToolbarWindow::GlyphFor(Command command) const {
    return GlyphStrip(GlyphOf(command), GetScale().Scaled(ButtonSize), PaletteFor(Contrast()));
}

// Drawn once the window knows its scale, and again when the contrast changes.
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

void ToolbarWindow::TakeKeyboardFocus() {
    const WindowId foreground = GetApplication().GetPlatform().ForegroundWindow();
    if (foreground != Handle()) {
        focusReturn_ = foreground;
    }
    Activate();
    if (grid_.Focused() == ButtonGrid::None) {
        grid_.FocusFirst();
        ShowKeyboardFocus(ButtonGrid::None);
    }
}

// Only while the toolbar has the focus: a window the user has gone to since keeps it.
void ToolbarWindow::GiveFocusBack() {
    const WindowId previous = std::exchange(focusReturn_, 0);
    toolkit::Platform& platform = GetApplication().GetPlatform();
    if (previous && platform.ForegroundWindow() == Handle()) {
        platform.SetForegroundWindow(previous);
    }
    DropKeyboardFocus();
}

void ToolbarWindow::DropKeyboardFocus() {
    const int previous = grid_.Focused();
    grid_.Clear();
    ShowKeyboardFocus(previous);
}

void ToolbarWindow::ShowKeyboardFocus(int previous) {
    const int focused = grid_.Focused();
    if (focused == previous) {
        return;
    }
    if (previous != ButtonGrid::None) {
        buttons_[previous].SetFocused(false);
        captions_[previous].SetVisible(false);
    }
    if (focused != ButtonGrid::None) {
        buttons_[focused].SetFocused(true);
        captions_[focused].SetVisible(session_.Options.ShowHints);
        NotifyAccessible(toolkit::AccessibleChange::Focus, focused);
    }
}

// Every key the toolbar takes starts the countdown again from its full count.
void ToolbarWindow::FormKeyDown(toolkit::Key key, toolkit::ShiftState shift) {
    using toolkit::Key;
    const int focused = grid_.Focused();
    if (grid_.Move(key, shift)) {
        session_.AutoHide.Start();
        ShowKeyboardFocus(focused);
    } else if (key == Key::Enter || key == Key::Space) {
        session_.AutoHide.Start();
        if (focused != ButtonGrid::None && buttons_[focused].Enabled()) {
            RunCommand(Command(focused));
        }
    } else if (key == Key::Escape) {
        session_.AutoHide.Start();
        GiveFocusBack();
    }
}

std::vector<toolkit::AccessibleElement> ToolbarWindow::AccessibleElements() const {
    std::vector<toolkit::AccessibleElement> elements;
    for (int i = 0; i < CommandCount; ++i) {
        const RoundGlyphButton& button = buttons_[i];
        // The Mute button has no hint: its name is its caption, Mute or Unmute.
        const std::wstring& name =
            Command(i) == Command::Mute ? captions_[i].Caption() : button.Hint;
        elements.push_back({name,
                            toolkit::AccessibleRole::PushButton,
                            {.Unavailable = !button.Enabled(), .Focused = grid_.Focused() == i},
                            button.BoundsRect(),
                            L"Press"});
    }
    return elements;
}

void ToolbarWindow::DoDefaultAction(int index) {
    if (index >= 0 && index < CommandCount && buttons_[index].Enabled()) {
        RunCommand(Command(index));
    }
}
