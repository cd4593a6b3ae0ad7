#include "settingswindow/SettingsWindow.h"

#include <algorithm>

#include "art/SwitchPictures.h"
#include "art/ToBitmap.h"
#include "settings/OpacityRule.h"
#include "settings/SettingsFile.h"
#include "settings/WakeDelayText.h"

namespace {

using toolkit::Bounds;
using Page = SettingsWindow::Page;

constexpr Color WindowColor = Rgb(212, 212, 212);
constexpr Color CaptionColor = Rgb(49, 50, 51);
constexpr Color ValueColor = Rgb(30, 79, 108);
constexpr Color FieldColor = Rgb(240, 240, 240);
constexpr Color ListColor = Rgb(244, 244, 244);
constexpr int FullCountdown = 30;
constexpr int DefaultOpacityPercent = 90;

toolkit::Font Tahoma(Color color) {
    return {L"Tahoma", 15, color};
}

// The twelve switches, page by page, top to bottom.
struct SwitchPlace {
    Page OnPage;
    int Left, Top;
    const wchar_t* Caption;
    int CaptionLeft, CaptionTop, CaptionWidth;
    bool Settings::*Option;
};

constexpr SwitchPlace SwitchPlaces[] = {
    {Page::ForcedActions, 119, 51, L"Stand By", 150, 53, 76, &Settings::ForceStandBy},
    {Page::ForcedActions, 281, 51, L"Wake Up", 314, 53, 76, &Settings::WakeFromStandBy},
    {Page::ForcedActions, 119, 106, L"Hibernate", 150, 108, 76, &Settings::ForceHibernate},
    {Page::ForcedActions, 281, 106, L"Wake Up", 314, 108, 76, &Settings::WakeFromHibernate},
    {Page::ForcedActions, 220, 161, L"Log Off", 258, 163, 76, &Settings::ForceLogOff},
    {Page::ForcedActions, 220, 216, L"Restart", 258, 218, 76, &Settings::ForceRestart},
    {Page::ForcedActions, 220, 271, L"Shut Down", 258, 273, 84, &Settings::ForceShutDown},
    {Page::OtherOptions, 190, 53, L"Opacity", 228, 55, 76, &Settings::OpacityEnabled},
    {Page::OtherOptions, 190, 108, L"Auto Run", 228, 110, 76, &Settings::AutoRun},
    {Page::OtherOptions, 190, 163, L"Auto Hide", 228, 165, 84, &Settings::AutoHide},
    {Page::OtherOptions, 190, 218, L"Show Hints", 228, 220, 84, &Settings::ShowHints},
    {Page::OtherOptions, 190, 273, L"Tray Icon", 228, 275, 84, &Settings::ShowTrayIcon},
};

constexpr const wchar_t* RowCaptions[] = {L"Turn Off Display",   L"Turn Off Hard Disk",
                                          L"System Stand By",    L"System Hibernate",
                                          L"Processor Throttle", L"Display Brightness"};

// The opacity field's text as a percentage: not a number gives the default,
// anything else is held within 1 to 100.
std::uint8_t OpacityPercentOf(const std::wstring& text) {
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return DefaultOpacityPercent;
    }
    return std::uint8_t(std::clamp(std::stoi(text), 1, 100));
}

} // namespace

SettingsWindow::SettingsWindow(toolkit::Application& application, ProgramState& state,
                               ToolbarControl& toolbar, sys::System& system, AllowedActions allowed)
    : Form(application), state_(state), toolbar_(toolbar), system_(system), allowed_(allowed),
      yesPicture_(art::ToBitmap(art::DrawYesPicture())),
      noPicture_(art::ToBitmap(art::DrawNoPicture())), acSwitch_(yesPicture_, noPicture_),
      dcSwitch_(yesPicture_, noPicture_),
      plans_(*this, system.Console, system.Brightness, system.Version.OsVersionCode()) {
    Caption = L"Settings";
    SetBounds({0, 0, 571, 430});
    SetColor(WindowColor);
    SetDoubleBuffered(true);
    BuildFrame();
    BuildSwitches();
    BuildFields();
    BuildActivePlanPage();

    OnCreate = [this](Component&) { FormCreate(); };
    OnShow = [this](Component&) { FormShow(); };
    OnHide = [this](Component&) { ApplyOptionsOnHide(); };
    OnClose = [this](Component&, toolkit::CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](Component&, toolkit::Key key, toolkit::ShiftState shift) {
        FormKeyDown(key, shift);
    };
    OnMouseEnter = [this](Component&) {
        state_.MouseInside = true;
        state_.HideCountdown = FullCountdown;
    };
    OnMouseMove = [this](Component&, toolkit::ShiftState, int, int) { RestartCountdown(); };
    OnMouseLeave = [this](Component&) { state_.MouseInside = false; };
}

void SettingsWindow::CreateParams(toolkit::CreateParams& params) {
    Form::CreateParams(params);
    params.ToolWindow = true;
    params.TopMost = true;
    params.Owner = toolbar_.Window().Handle();
}

void SettingsWindow::BuildFrame() {
    tabBand_.SetColor(Rgb(187, 187, 187));
    tabBand_.SetBounds({0, 32, 652, 33});
    titleBand_.SetColor(Rgb(115, 115, 115));
    titleBand_.SetBounds({0, 0, 652, 33});
    for (toolkit::Shape* band : {&tabBand_, &titleBand_}) {
        band->SetParent(this);
        TrackPointer(*band);
        band->OnMouseEnter = [this](Component&) { PointerInside(); };
        band->OnMouseLeave = [this](Component&) { state_.MouseInside = false; };
    }
    title_.SetCaption(Caption);
    title_.SetAlignment(toolkit::HorizontalAlignment::Center);
    title_.SetTransparent(true);
    title_.Font = {L"Verdana", 15, Rgb(229, 229, 229)};
    title_.SetBounds({215, 7, 141, 24});
    title_.SetParent(this);
    TrackPointer(title_);

    constexpr const wchar_t* TabTexts[] = {L"Forced Actions", L"Other Options", L"Active Plan"};
    constexpr int TabLefts[] = {60, 228, 402};
    for (int i = 0; i < 3; ++i) {
        toolkit::Label& tab = tabCaptions_[i];
        const Page page = Page(i + 1);
        tab.SetCaption(TabTexts[i]);
        tab.SetAlignment(toolkit::HorizontalAlignment::Center);
        tab.SetTransparent(true);
        tab.Font = Tahoma(NormalTabColor);
        tab.SetBounds({TabLefts[i], 39, 117, 20});
        tab.SetParent(this);
        tab.OnMouseEnter = [this](Component&) { state_.MouseInside = true; };
        tab.OnMouseMove = [this, &tab](Component&, toolkit::ShiftState, int, int) {
            RestartCountdown();
            state_.MouseInside = true;
            if (tab.Font.Color != SelectedTabColor) {
                tab.Font.Color = SelectedTabColor;
                tab.Invalidate();
            }
        };
        tab.OnMouseLeave = [this, &tab, page](Component&) {
            state_.MouseInside = false;
            if (CurrentPage != page && tab.Font.Color != NormalTabColor) {
                tab.Font.Color = NormalTabColor;
                tab.Invalidate();
            }
        };
        tab.OnClick = [this, page](Component&) {
            SelectPage(page);
            CurrentPage = page;
        };
    }
}

void SettingsWindow::CaptionLabel(toolkit::Label& label, const std::wstring& text, Color color) {
    label.SetCaption(text);
    label.SetTransparent(true);
    label.Font = Tahoma(color);
}

void SettingsWindow::BuildSwitches() {
    for (const SwitchPlace& place : SwitchPlaces) {
        auto option = std::make_unique<OptionSwitch>(yesPicture_, noPicture_);
        option->Option = place.Option;
        option->OnPage = place.OnPage;
        AddToPage(place.OnPage, option->Picture, {place.Left, place.Top, 22, 22});
        CaptionLabel(option->Caption, place.Caption, CaptionColor);
        AddToPage(place.OnPage, option->Caption,
                  {place.CaptionLeft, place.CaptionTop, place.CaptionWidth, 20});
        // Any button, on the picture or its caption, toggles once per press.
        OptionSwitch& toggled = *option;
        const auto toggle = [this, &toggled](Component&, toolkit::MouseButton, toolkit::ShiftState,
                                             int, int) { Toggle(toggled); };
        option->Picture.OnMouseDown = toggle;
        option->Caption.OnMouseDown = toggle;
        switches_.push_back(std::move(option));
    }
}

void SettingsWindow::BuildFields() {
    for (toolkit::Edit* field :
         {static_cast<toolkit::Edit*>(&standByWakeField_),
          static_cast<toolkit::Edit*>(&hibernateWakeField_), &opacityField_}) {
        field->SetAlignment(toolkit::HorizontalAlignment::Right);
        field->SetFont(Tahoma(ValueColor));
        field->SetColor(FieldColor);
        field->SetEnabled(false);
    }
    opacityField_.SetEnabled(true);
    opacityField_.SetDigitsOnly(true);
    opacityField_.SetMaxLength(3);
    AddToPage(Page::ForcedActions, standByWakeField_, {413, 51, 55, 22});
    AddToPage(Page::ForcedActions, hibernateWakeField_, {413, 106, 55, 22});
    AddToPage(Page::OtherOptions, opacityField_, {316, 53, 55, 22});

    CaptionLabel(unitLabels_[0], L"mins", CaptionColor);
    AddToPage(Page::ForcedActions, unitLabels_[0], {474, 53, 44, 20});
    CaptionLabel(unitLabels_[1], L"mins", CaptionColor);
    AddToPage(Page::ForcedActions, unitLabels_[1], {474, 108, 44, 20});
    CaptionLabel(unitLabels_[2], L"%", CaptionColor);
    AddToPage(Page::OtherOptions, unitLabels_[2], {377, 55, 60, 20});
}

void SettingsWindow::BuildActivePlanPage() {
    schemeList_.SetFont(Tahoma(Rgb(0, 0, 0)));
    schemeList_.SetColor(ListColor);
    AddToPage(Page::ActivePlan, schemeList_, {87, 31, 224, 26});
    schemeList_.OnChange = [this](Component&) { plans_.SchemePicked(); };
    schemeList_.OnPointerOver = [this](Component&) {
        state_.MouseInside = true;
        state_.HideCountdown = FullCountdown;
    };

    AddToPage(Page::ActivePlan, acSwitch_, {344, 33, 22, 22});
    CaptionLabel(acCaption_, L"AC", CaptionColor);
    AddToPage(Page::ActivePlan, acCaption_, {372, 34, 28, 20});
    AddToPage(Page::ActivePlan, dcSwitch_, {414, 33, 22, 22});
    CaptionLabel(dcCaption_, L"DC", CaptionColor);
    AddToPage(Page::ActivePlan, dcCaption_, {442, 34, 28, 20});
    const auto source = [this](PowerSource chosen) {
        return [this, chosen](Component&, toolkit::MouseButton, toolkit::ShiftState, int, int) {
            ShowSource(chosen);
        };
    };
    acSwitch_.OnMouseDown = source(PowerSource::Ac);
    acCaption_.OnMouseDown = source(PowerSource::Ac);
    dcSwitch_.OnMouseDown = source(PowerSource::Dc);
    dcCaption_.OnMouseDown = source(PowerSource::Dc);

    for (int row = 0; row < 6; ++row) {
        const int top = 80 + 40 * row;
        CaptionLabel(rowCaptions_[row], RowCaptions[row], CaptionColor);
        AddToPage(Page::ActivePlan, rowCaptions_[row], {87, top, 200, 20});
        CaptionLabel(valueLabels_[row], L"0", ValueColor);
        valueLabels_[row].SetAlignment(toolkit::HorizontalAlignment::Right);
        AddToPage(Page::ActivePlan, valueLabels_[row], {304, top, 157, 20});
    }
}

void SettingsWindow::AddToPage(Page page, toolkit::GraphicControl& control, Bounds bounds) {
    control.SetBounds({bounds.Left, bounds.Top + PageTop, bounds.Width, bounds.Height});
    control.SetVisible(false);
    control.SetParent(this);
    pageControls_[PageIndex(page)].push_back(&control);
    TrackPointer(control);
}

void SettingsWindow::AddToPage(Page page, toolkit::ChildControl& control, Bounds bounds) {
    control.SetBounds({bounds.Left, bounds.Top + PageTop, bounds.Width, bounds.Height});
    control.SetVisible(false);
    control.SetParent(this);
    pageFields_[PageIndex(page)].push_back(&control);
    control.OnPointerOver = [this](Component&) { PointerMovedOver(); };
    control.OnPointerLeave = [this](Component&) { state_.MouseInside = false; };
}

// Entering any control sets MouseInside, moving over it restarts the countdown,
// and leaving it clears MouseInside until the pointer is seen over the window again.
void SettingsWindow::TrackPointer(toolkit::GraphicControl& control) {
    control.OnMouseMove = [this](Component&, toolkit::ShiftState, int, int) { PointerMovedOver(); };
    if (auto* label = dynamic_cast<toolkit::Label*>(&control)) {
        label->OnMouseEnter = [this](Component&) { PointerInside(); };
        label->OnMouseLeave = [this](Component&) { state_.MouseInside = false; };
    } else if (auto* picture = dynamic_cast<SwitchPicture*>(&control)) {
        picture->OnMouseEnter = [this](Component&) { PointerInside(); };
        picture->OnMouseLeave = [this](Component&) { state_.MouseInside = false; };
    }
}

void SettingsWindow::PointerInside() {
    state_.MouseInside = true;
}

void SettingsWindow::PointerMovedOver() {
    state_.MouseInside = true;
    RestartCountdown();
}

void SettingsWindow::RestartCountdown() {
    if (state_.Settings.AutoHide) {
        toolbar_.StartHideCountdown();
    }
}

void SettingsWindow::FormCreate() {
    plans_.ShowAC = true;
    CurrentPage = Page::ForcedActions;
    plans_.OpenBrightnessDevice();
    standByWakeField_.SetEnabled(allowed_.StandBy);
    hibernateWakeField_.SetEnabled(allowed_.Hibernate);
    for (auto& option : switches_) {
        option->Picture.SetOn(state_.Settings.*option->Option);
    }
    opacityField_.SetText(std::to_wstring(state_.Settings.OpacityPercent));
    standByWakeField_.SetText(FormatWakeDelay(state_.Settings.StandByWakeDelay));
    hibernateWakeField_.SetText(FormatWakeDelay(state_.Settings.HibernateWakeDelay));
    const Opacity opacity = ClampOpacity(state_.Settings);
    SetAlphaBlend(opacity.Blend, opacity.Alpha);
}

void SettingsWindow::SelectPage(Page page) {
    for (int i = 0; i < 3; ++i) {
        const bool shown = i == PageIndex(page);
        for (toolkit::GraphicControl* control : pageControls_[i]) {
            control->SetVisible(shown);
        }
        for (toolkit::ChildControl* field : pageFields_[i]) {
            field->SetVisible(shown);
        }
        tabCaptions_[i].Font.Color = shown ? SelectedTabColor : NormalTabColor;
        tabCaptions_[i].Invalidate();
    }
    FocusSwitch(nullptr);
}

void SettingsWindow::FormShow() {
    SelectPage(CurrentPage);
    plans_.Refresh();
    // No field holds the focus, nor shows a caret, until the user picks one.
    FocusWindow();
}

void SettingsWindow::FormClose(toolkit::CloseAction& action) {
    // A settings file that cannot be written keeps the window open.
    action = toolkit::CloseAction::None;
    StoreSettings();
    action = toolkit::CloseAction::Hide;
}

void SettingsWindow::StoreSettings() {
    Settings& settings = state_.Settings;
    settings.StandByWakeDelay = ParseWakeDelay(standByWakeField_.Text());
    settings.HibernateWakeDelay = ParseWakeDelay(hibernateWakeField_.Text());
    settings.OpacityPercent = OpacityPercentOf(opacityField_.Text());
    SaveSettings(system_.Files, state_.SettingsFolder, settings);
}

// Each step only once the one before it has succeeded: a failure ends the sequence.
void SettingsWindow::ApplyOptionsOnHide() {
    FocusSwitch(nullptr);
    StoreSettings();
    const Settings& settings = state_.Settings;
    if (settings.AutoHide) {
        toolbar_.StartHideCountdown();
    } else {
        toolbar_.ShowAtEdgeAndStopCountdown();
    }
    if (settings.AutoRun) {
        toolbar_.CreateStartupShortcut();
    } else {
        toolbar_.RemoveStartupShortcut();
    }
    const Opacity opacity = ClampOpacity(state_.Settings);
    toolbar_.Window().SetAlphaBlend(opacity.Blend, opacity.Alpha);
    SetAlphaBlend(opacity.Blend, opacity.Alpha);
    toolbar_.SetTrayIconVisible(settings.ShowTrayIcon);
    plans_.ActivateChosenScheme();
}

const SettingsWindow::OptionSwitch& SettingsWindow::Switch(bool Settings::*option) const {
    return **std::find_if(switches_.begin(), switches_.end(),
                          [&](const auto& each) { return each->Option == option; });
}

void SettingsWindow::Toggle(OptionSwitch& option) {
    bool& value = state_.Settings.*option.Option;
    value = !value;
    option.Picture.SetOn(value);
}

void SettingsWindow::ShowSource(PowerSource source) {
    plans_.ShowSource(source);
}

void SettingsWindow::SetValueText(ValueRow row, const std::wstring& text) {
    valueLabels_[int(row)].SetCaption(text);
}

void SettingsWindow::SetSwitchStates(bool acOn, bool dcOn) {
    acSwitch_.SetOn(acOn);
    dcSwitch_.SetOn(dcOn);
}

std::vector<SettingsWindow::FocusStop> SettingsWindow::FocusStops() const {
    std::vector<FocusStop> stops;
    const auto field = [&](const toolkit::ChildControl& control) {
        if (control.Enabled()) {
            stops.push_back({const_cast<toolkit::ChildControl*>(&control), nullptr});
        }
    };
    const auto picture = [&](const SwitchPicture& control) {
        stops.push_back({nullptr, const_cast<SwitchPicture*>(&control)});
    };
    const auto optionSwitch = [&](bool Settings::*option) { picture(Switch(option).Picture); };
    switch (CurrentPage) {
    case Page::ForcedActions:
        optionSwitch(&Settings::ForceStandBy);
        optionSwitch(&Settings::WakeFromStandBy);
        field(standByWakeField_);
        optionSwitch(&Settings::ForceHibernate);
        optionSwitch(&Settings::WakeFromHibernate);
        field(hibernateWakeField_);
        optionSwitch(&Settings::ForceLogOff);
        optionSwitch(&Settings::ForceRestart);
        optionSwitch(&Settings::ForceShutDown);
        break;
    case Page::OtherOptions:
        optionSwitch(&Settings::OpacityEnabled);
        field(opacityField_);
        optionSwitch(&Settings::AutoRun);
        optionSwitch(&Settings::AutoHide);
        optionSwitch(&Settings::ShowHints);
        optionSwitch(&Settings::ShowTrayIcon);
        break;
    case Page::ActivePlan:
        field(schemeList_);
        picture(acSwitch_);
        picture(dcSwitch_);
        break;
    }
    return stops;
}

void SettingsWindow::MoveFocus(bool forward) {
    const std::vector<FocusStop> stops = FocusStops();
    if (stops.empty()) {
        return;
    }
    const toolkit::ChildControl* focusedField = FocusedChild();
    int current = -1;
    for (int i = 0; i < int(stops.size()); ++i) {
        if ((focusedField && stops[i].Field == focusedField) ||
            (focusedSwitch_ && stops[i].Picture == focusedSwitch_)) {
            current = i;
        }
    }
    const int count = int(stops.size());
    const int next =
        current < 0 ? (forward ? 0 : count - 1) : (current + (forward ? 1 : count - 1)) % count;
    if (stops[next].Field) {
        FocusSwitch(nullptr);
        stops[next].Field->SetFocus();
    } else {
        FocusWindow();
        FocusSwitch(stops[next].Picture);
    }
}

void SettingsWindow::FocusSwitch(SwitchPicture* picture) {
    if (focusedSwitch_) {
        focusedSwitch_->SetFocused(false);
    }
    focusedSwitch_ = picture;
    if (focusedSwitch_) {
        focusedSwitch_->SetFocused(true);
    }
}

void SettingsWindow::PressFocusedSwitch() {
    if (focusedSwitch_ == &acSwitch_) {
        ShowSource(PowerSource::Ac);
    } else if (focusedSwitch_ == &dcSwitch_) {
        ShowSource(PowerSource::Dc);
    } else if (focusedSwitch_) {
        for (auto& option : switches_) {
            if (&option->Picture == focusedSwitch_) {
                Toggle(*option);
            }
        }
    }
}

void SettingsWindow::FormKeyDown(toolkit::Key key, toolkit::ShiftState shift) {
    switch (key) {
    case toolkit::Key::Tab:
        MoveFocus(!toolkit::Has(shift, toolkit::ShiftState::Shift));
        break;
    case toolkit::Key::Space:
        PressFocusedSwitch();
        break;
    case toolkit::Key::Escape:
        Hide(); // a field with a changed text takes Escape itself
        break;
    default:
        break;
    }
}
