#include "settingswindow/SettingsWindow.h"

#include <algorithm>

#include "art/SwitchPictures.h"
#include "art/ToBitmap.h"
#include "settingswindow/SettingsLook.h"
#include "texts/Texts.h"

namespace settingswindow {

namespace {

// In units.
constexpr toolkit::Bounds TitleBand{0, 0, 652, 33};
constexpr toolkit::Bounds TabBand{0, 32, 652, 33};
constexpr toolkit::Bounds TitleBounds{215, 7, 141, 24};

constexpr toolkit::Bounds TabBounds(int tab) {
    constexpr int TabLefts[] = {60, 228, 402};
    return {TabLefts[tab], 39, 117, 20};
}

} // namespace

SettingsWindow::SettingsWindow(toolkit::Application& application, session::ToolbarSession& session,
                               const toolkit::Form& owner, sys::System& system,
                               AllowedActions allowed)
    : Form(application), session_(session), owner_(owner),
      forcedActions_(*this, session, yesPicture_, noPicture_, allowed),
      otherOptions_(*this, session, yesPicture_, noPicture_),
      activePlan_(*this, session.AutoHide, system, yesPicture_, noPicture_) {
    Caption = texts::Get(texts::TextId::SettingsTitle);
    SetBounds({0, 0, WindowWidth, WindowHeight});
    SetDoubleBuffered(true);
    BuildFrame();

    OnCreate = [this](Component&) { FormCreate(); };
    OnShow = [this](Component&) { FormShow(); };
    OnHide = [this](Component&) { FormHide(); };
    session_.SwitchChosenScheme = [this](session::CommitCause cause) {
        activePlan_.Presenter().ActivateChosenScheme();
        if (cause == session::CommitCause::SessionEnd) {
            activePlan_.Presenter().FinishWithin(SessionEndSwitchLimit);
        }
    };
    OnContrastChanged = [this](Component&) {
        ShowContrast();
        DrawSwitchPictures();
    };
    OnClose = [this](Component&, toolkit::CloseAction& action) { FormClose(action); };
    OnScaleChanged = [this](Component&) {
        LayOut();
        if (Visible()) {
            PlaceBesideOwner();
        }
    };
    OnKeyDown = [this](Component&, toolkit::Key key, toolkit::ShiftState shift) {
        FormKeyDown(key, shift);
    };
    session::AutoHide& autoHide = session_.AutoHide;
    OnWindowEnter = [&autoHide](Component&) {
        autoHide.PointerEntered(session::PointerWindow::Settings);
    };
    OnWindowLeave = [&autoHide](Component&) {
        autoHide.PointerLeft(session::PointerWindow::Settings);
    };
    OnMouseEnter = [&autoHide](Component&) { autoHide.Rewind(); };
    OnMouseMove = [&autoHide](Component&, toolkit::ShiftState, int, int) { autoHide.Start(); };
    session_.OpacityApplied.push_back(
        [this](settings::Opacity opacity) { SetAlphaBlend(opacity.Blend, opacity.Alpha); });

    for (SettingsPage* page :
         {static_cast<SettingsPage*>(&forcedActions_), static_cast<SettingsPage*>(&otherOptions_),
          static_cast<SettingsPage*>(&activePlan_)}) {
        for (const FocusStop& stop : page->FocusStops()) {
            if (stop.Picture) {
                switches_.push_back(stop.Picture);
                stop.Picture->OnChange = [this](Component& sender) {
                    NotifyAccessible(toolkit::AccessibleChange::State,
                                     ElementIndex(static_cast<SwitchPicture&>(sender)));
                };
            }
        }
    }
    for (int i = 0; i < ControlCount(); ++i) {
        toolkit::Label* label = Controls(i)->AsLabel();
        const auto isTab = [label](const toolkit::Label& tab) { return &tab == label; };
        if (label && std::ranges::none_of(tabCaptions_, isTab)) {
            labelColors_.emplace_back(label, label->Font.Color);
        }
    }
    ShowContrast();
}

void SettingsWindow::CreateParams(toolkit::CreateParams& params) {
    Form::CreateParams(params);
    params.ToolWindow = true;
    params.TopMost = true;
    params.Owner = owner_.Handle();
}

void SettingsWindow::BuildFrame() {
    session::AutoHide& autoHide = session_.AutoHide;
    tabBand_.SetBounds(TabBand);
    titleBand_.SetBounds(TitleBand);
    for (toolkit::Shape* band : {&tabBand_, &titleBand_}) {
        band->SetParent(this);
        TrackPointer(*band, autoHide);
    }
    title_.SetCaption(Caption);
    title_.SetAlignment(toolkit::HorizontalAlignment::Center);
    title_.SetTransparent(true);
    title_.Font = {L"Verdana", 15, settings_look::TitleColor};
    title_.SetBounds(TitleBounds);
    title_.SetParent(this);
    TrackPointer(title_, autoHide);

    constexpr texts::TextId TabTexts[] = {texts::TextId::ForcedActionsTab,
                                          texts::TextId::OtherOptionsTab,
                                          texts::TextId::ActivePlanTab};
    for (int i = 0; i < 3; ++i) {
        toolkit::Label& tab = tabCaptions_[i];
        const Page page = Page(i + 1);
        tab.SetCaption(texts::Get(TabTexts[i]));
        tab.SetAlignment(toolkit::HorizontalAlignment::Center);
        tab.SetTransparent(true);
        tab.Font = settings_look::Tahoma(NormalTabInk());
        tab.SetBounds(TabBounds(i));
        tab.SetParent(this);
        TrackPointer(tab, autoHide);
        // The tab under the pointer lights up; it goes dark again on leaving
        // unless its page is on view.
        tab.Cursor = toolkit::Cursor::Hand;
        tab.OnMouseMove = [this, &autoHide, &tab](Component&, toolkit::ShiftState, int, int) {
            autoHide.Start();
            if (tab.Font.Color != SelectedTabInk()) {
                tab.Font.Color = SelectedTabInk();
                tab.Invalidate();
            }
        };
        tab.OnMouseLeave = [this, &tab, page](Component&) {
            if (CurrentPage != page && tab.Font.Color != NormalTabInk()) {
                tab.Font.Color = NormalTabInk();
                tab.Invalidate();
            }
        };
        tab.OnClick = [this, page](Component&) { ChoosePage(page); };
    }
}

Color SettingsWindow::NormalTabInk() const {
    return Contrast().On ? Contrast().WindowText : NormalTabColor;
}

Color SettingsWindow::SelectedTabInk() const {
    return Contrast().On ? Contrast().Highlight : SelectedTabColor;
}

void SettingsWindow::ShowContrast() {
    using namespace settings_look;
    const toolkit::ContrastTheme& theme = Contrast();
    const auto ink = [&theme](Color system, Color ours) { return theme.On ? system : ours; };
    SetColor(ink(theme.Window, WindowColor));
    titleBand_.SetColor(ink(theme.Window, TitleBandColor));
    tabBand_.SetColor(ink(theme.Window, TabBandColor));
    for (auto& [label, color] : labelColors_) {
        label->Font.Color = ink(theme.WindowText, color);
    }
    for (int i = 0; i < int(tabCaptions_.size()); ++i) {
        tabCaptions_[i].Font.Color =
            PageIndex(CurrentPage) == i ? SelectedTabInk() : NormalTabInk();
    }
    for (SwitchPicture* picture : switches_) {
        picture->SetFocusColor(ink(theme.Highlight, FocusColor));
    }
}

// At the form's scale, in our look or the system's colours under high contrast:
// once the window knows its scale, and again when either changes.
// The switches hold the pictures by reference: they are redrawn in place.
void SettingsWindow::DrawSwitchPictures() {
    const toolkit::ContrastTheme& theme = Contrast();
    art::SwitchPalette palette;
    if (theme.On) {
        palette = {.Square = art::ArgbOf(theme.Window),
                   .Check = art::ArgbOf(theme.WindowText),
                   .Frame = art::ArgbOf(theme.WindowText)};
    }
    const int size = GetScale().Scaled(art::SwitchPictureSize);
    yesPicture_ = art::ToBitmap(art::DrawYesPicture(size, palette));
    noPicture_ = art::ToBitmap(art::DrawNoPicture(size, palette));
}

void SettingsWindow::LayOut() {
    const toolkit::Scale scale = GetScale();
    SetBounds({Left(), Top(), scale.Scaled(WindowWidth), scale.Scaled(WindowHeight)});
    DrawSwitchPictures();
    tabBand_.SetBounds(scale.Scaled(TabBand));
    titleBand_.SetBounds(scale.Scaled(TitleBand));
    title_.SetBounds(scale.Scaled(TitleBounds));
    for (int i = 0; i < int(tabCaptions_.size()); ++i) {
        // A tab wider than its place takes the room it needs about the same centre.
        tabCaptions_[i].SetBounds(toolkit::CentredToFit(scale.Scaled(TabBounds(i)),
                                                        tabCaptions_[i].TextExtent().Width,
                                                        scale.Scaled(WindowWidth)));
    }
    forcedActions_.LayOut(scale);
    otherOptions_.LayOut(scale);
    activePlan_.LayOut(scale);
}

// In one move: each move of a window is a round trip to the system.
void SettingsWindow::PlaceBesideOwner() {
    SetBounds({session_.DockedLeft ? owner_.Left() + owner_.Width() : owner_.Left() - Width(),
               owner_.Top(), Width(), Height()});
}

void SettingsWindow::FormCreate() {
    CurrentPage = Page::ForcedActions;
    const settings::Opacity opacity = settings::ClampOpacity(session_.Options);
    SetAlphaBlend(opacity.Blend, opacity.Alpha);
}

SettingsPage& SettingsWindow::PageOnView() {
    switch (CurrentPage) {
    case Page::OtherOptions:
        return otherOptions_;
    case Page::ActivePlan:
        return activePlan_;
    case Page::ForcedActions:
        break;
    }
    return forcedActions_;
}

void SettingsWindow::SelectPage(Page page) {
    SettingsPage* pages[] = {&forcedActions_, &otherOptions_, &activePlan_};
    for (int i = 0; i < 3; ++i) {
        const bool shown = i == PageIndex(page);
        pages[i]->SetVisible(shown);
        tabCaptions_[i].Font.Color = shown ? SelectedTabInk() : NormalTabInk();
        tabCaptions_[i].Invalidate();
    }
    FocusSwitch(nullptr);
}

void SettingsWindow::ChoosePage(Page page) {
    const Page before = CurrentPage;
    // A field that refuses to be left keeps its page on view, and the focus:
    // no key may go to a field out of sight.
    if (toolkit::ChildControl* field = FocusedChild();
        page != before && field && !field->AllowsLeaving()) {
        return;
    }
    SelectPage(page);
    CurrentPage = page;
    if (before != page) {
        NotifyAccessible(toolkit::AccessibleChange::State, PageIndex(before));
        NotifyAccessible(toolkit::AccessibleChange::State, PageIndex(page));
    }
}

void SettingsWindow::TurnPage(bool forward) {
    const Page before = CurrentPage;
    ChoosePage(Page((PageIndex(CurrentPage) + (forward ? 1 : 2)) % 3 + 1));
    if (CurrentPage != before) {
        FocusWindow(); // a field of the page gone from view keeps no focus
    }
}

void SettingsWindow::FormShow() {
    SelectPage(CurrentPage);
    activePlan_.Presenter().Refresh();
    // No field holds the focus, nor shows a caret, until the user picks one.
    FocusWindow();
}

void SettingsWindow::FormClose(toolkit::CloseAction& action) {
    // A settings file that cannot be written keeps the window open.
    action = toolkit::CloseAction::None;
    session_.StoreOptions();
    action = toolkit::CloseAction::Hide;
}

void SettingsWindow::HideAfterCountdown() {
    hideCause_ = session::CommitCause::CountdownRanOut;
    Hide();
    hideCause_ = session::CommitCause::Hidden;
}

void SettingsWindow::FormHide() {
    FocusSwitch(nullptr);
    if (const std::optional<Failure> failure = session_.Commit(hideCause_)) {
        GetApplication().ShowError(failure->Message());
    }
}

// A failure is given up: the session ends all the same.
void SettingsWindow::CommitOnSessionEnd() {
    session_.Commit(session::CommitCause::SessionEnd);
}

void SettingsWindow::MoveFocus(bool forward) {
    const std::vector<FocusStop> stops = PageOnView().FocusStops();
    if (stops.empty()) {
        return;
    }
    toolkit::ChildControl* focusedField = FocusedChild();
    if (focusedField && !focusedField->AllowsLeaving()) {
        return;
    }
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
        NotifyAccessible(toolkit::AccessibleChange::Focus, ElementIndex(*focusedSwitch_));
    }
}

void SettingsWindow::FormKeyDown(toolkit::Key key, toolkit::ShiftState shift) {
    const bool ctrl = toolkit::Has(shift, toolkit::ShiftState::Ctrl);
    switch (key) {
    case toolkit::Key::Tab:
        // Ctrl+Tab turns the page, as in the system's property sheets.
        if (ctrl) {
            TurnPage(!toolkit::Has(shift, toolkit::ShiftState::Shift));
        } else {
            MoveFocus(!toolkit::Has(shift, toolkit::ShiftState::Shift));
        }
        break;
    case toolkit::Key::PageDown:
    case toolkit::Key::PageUp:
        if (ctrl) {
            TurnPage(key == toolkit::Key::PageDown);
        }
        break;
    case toolkit::Key::Space:
        if (focusedSwitch_) {
            PageOnView().Press(*focusedSwitch_);
        }
        break;
    case toolkit::Key::Escape:
        Hide(); // a field with a changed text takes Escape itself
        break;
    default:
        break;
    }
}

int SettingsWindow::ElementIndex(const SwitchPicture& picture) const {
    const auto found = std::find(switches_.begin(), switches_.end(), &picture);
    return int(tabCaptions_.size()) + int(found - switches_.begin());
}

std::vector<toolkit::AccessibleElement> SettingsWindow::AccessibleElements() const {
    std::vector<toolkit::AccessibleElement> elements;
    for (int i = 0; i < int(tabCaptions_.size()); ++i) {
        const bool selected = PageIndex(CurrentPage) == i;
        elements.push_back({tabCaptions_[i].Caption(),
                            toolkit::AccessibleRole::PageTab,
                            {.Selected = selected},
                            tabCaptions_[i].BoundsRect(),
                            texts::Get(texts::TextId::SwitchAction)});
    }
    for (const SwitchPicture* picture : switches_) {
        elements.push_back({picture->Name,
                            toolkit::AccessibleRole::CheckBox,
                            {.Invisible = !picture->Visible(),
                             .Focused = picture == focusedSwitch_,
                             .Checked = picture->On()},
                            picture->BoundsRect(),
                            texts::Get(picture->On() ? texts::TextId::UncheckAction
                                                     : texts::TextId::CheckAction)});
    }
    const auto values = activePlan_.AccessibleValues();
    elements.insert(elements.end(), values.begin(), values.end());
    return elements;
}

// A switch acts only on the page on view, as a click would.
void SettingsWindow::DoDefaultAction(int index) {
    const int tabs = int(tabCaptions_.size());
    if (index >= 0 && index < tabs) {
        ChoosePage(Page(index + 1));
    } else if (index >= tabs && index < tabs + int(switches_.size()) &&
               switches_[index - tabs]->Visible()) {
        PageOnView().Press(*switches_[index - tabs]);
    }
}

} // namespace settingswindow
