#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plans/ActivePlanPage.h"
#include "plans/ActivePlanView.h"
#include "settingswindow/SwitchPicture.h"
#include "settingswindow/ToolbarControl.h"
#include "settingswindow/WakeDelayFields.h"
#include "state/ProgramState.h"
#include "system/System.h"
#include "toolkit/Bitmap.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/MaskEdit.h"
#include "toolkit/Shape.h"

// Which of Stand By and Hibernate the system allows; a wake-up field of an
// action it refuses stays disabled.
struct AllowedActions {
    bool StandBy = false;
    bool Hibernate = false;
};

// The settings window, shown beside the toolbar and owned by it: the option
// switches and fields on two pages, the power schemes on the third. Hiding it,
// whatever hides it, stores the options and applies them.
class SettingsWindow : public toolkit::Form, public WakeDelayFields, private ActivePlanView {
public:
    enum class Page : std::uint8_t { ForcedActions = 1, OtherOptions = 2, ActivePlan = 3 };

    static constexpr Color NormalTabColor = Rgb(53, 54, 55);
    static constexpr Color SelectedTabColor = Rgb(66, 81, 133);
    static constexpr int PageTop = 64;

    // One option switch: its picture, its caption and the option it flips.
    struct OptionSwitch {
        OptionSwitch(const toolkit::Bitmap& on, const toolkit::Bitmap& off) : Picture(on, off) {}
        SwitchPicture Picture;
        toolkit::Label Caption;
        bool Settings::*Option = nullptr;
        Page OnPage = Page::ForcedActions;
    };

    SettingsWindow(toolkit::Application& application, ProgramState& state, ToolbarControl& toolbar,
                   sys::System& system, AllowedActions allowed);

    // The page on view, kept while the program runs.
    Page CurrentPage = Page::ForcedActions;
    void SelectPage(Page page);

    // Reads the three fields into the options and writes the settings file.
    void StoreSettings();
    // The whole hide sequence: store, then apply to the toolbar and this window.
    void ApplyOptionsOnHide();

    std::wstring StandByWakeText() const override { return standByWakeField_.Text(); }
    std::wstring HibernateWakeText() const override { return hibernateWakeField_.Text(); }

    // The parts, for the program's tests.
    const toolkit::Label& TabCaption(Page page) const { return tabCaptions_[PageIndex(page)]; }
    const OptionSwitch& Switch(bool Settings::*option) const;
    toolkit::Edit& OpacityField() { return opacityField_; }
    toolkit::MaskEdit& StandByWakeField() { return standByWakeField_; }
    toolkit::MaskEdit& HibernateWakeField() { return hibernateWakeField_; }
    toolkit::ComboBox& SchemeList() { return schemeList_; }
    const SwitchPicture& AcSwitch() const { return acSwitch_; }
    const SwitchPicture& DcSwitch() const { return dcSwitch_; }
    const toolkit::Label& ValueLabel(ValueRow row) const { return valueLabels_[int(row)]; }
    ActivePlanPage& Plans() { return plans_; }

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    static int PageIndex(Page page) { return int(page) - 1; }

    void FormCreate();
    void FormShow();
    void FormClose(toolkit::CloseAction& action);
    void FormKeyDown(toolkit::Key key, toolkit::ShiftState shift);

    void BuildFrame();
    void BuildSwitches();
    void BuildFields();
    void BuildActivePlanPage();
    // Adds a control to a page, at page coordinates.
    void AddToPage(Page page, toolkit::GraphicControl& control, toolkit::Bounds bounds);
    void AddToPage(Page page, toolkit::ChildControl& control, toolkit::Bounds bounds);
    void CaptionLabel(toolkit::Label& label, const std::wstring& text, Color color);

    // The pointer over any part of the window holds the toolbar's countdown.
    void TrackPointer(toolkit::GraphicControl& control);
    void PointerInside();
    void PointerMovedOver();
    void RestartCountdown();

    void Toggle(OptionSwitch& option);
    void ShowSource(PowerSource source);

    // Keyboard: the page's fields, list and switches in turn.
    struct FocusStop {
        toolkit::ChildControl* Field = nullptr;
        SwitchPicture* Picture = nullptr;
    };
    std::vector<FocusStop> FocusStops() const;
    void MoveFocus(bool forward);
    void FocusSwitch(SwitchPicture* picture);
    void PressFocusedSwitch();

    // ActivePlanView.
    void ClearSchemeItems() override { schemeList_.ClearItems(); }
    void AddSchemeItem(const std::wstring& text) override { schemeList_.AddItem(text); }
    int SchemeItemCount() override { return schemeList_.ItemCount(); }
    std::wstring SchemeItem(int index) override { return schemeList_.Item(index); }
    int SelectedSchemeItem() override { return schemeList_.ItemIndex(); }
    void SelectSchemeItem(int index) override { schemeList_.SetItemIndex(index); }
    void SetValueText(ValueRow row, const std::wstring& text) override;
    void SetSwitchStates(bool acOn, bool dcOn) override;

    ProgramState& state_;
    ToolbarControl& toolbar_;
    sys::System& system_;
    AllowedActions allowed_;
    toolkit::Bitmap yesPicture_;
    toolkit::Bitmap noPicture_;

    toolkit::Shape tabBand_;
    toolkit::Shape titleBand_;
    toolkit::Label title_;
    std::array<toolkit::Label, 3> tabCaptions_;
    std::array<std::vector<toolkit::GraphicControl*>, 3> pageControls_;
    std::array<std::vector<toolkit::ChildControl*>, 3> pageFields_;

    std::vector<std::unique_ptr<OptionSwitch>> switches_;
    toolkit::MaskEdit standByWakeField_{L"00:00"};
    toolkit::MaskEdit hibernateWakeField_{L"00:00"};
    toolkit::Edit opacityField_;
    std::array<toolkit::Label, 3> unitLabels_;

    toolkit::ComboBox schemeList_;
    SwitchPicture acSwitch_;
    SwitchPicture dcSwitch_;
    toolkit::Label acCaption_;
    toolkit::Label dcCaption_;
    std::array<toolkit::Label, 6> rowCaptions_;
    std::array<toolkit::Label, 6> valueLabels_;
    ActivePlanPage plans_;

    SwitchPicture* focusedSwitch_ = nullptr;
};
