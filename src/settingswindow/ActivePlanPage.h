#pragma once

#include <array>

#include "settingswindow/ActivePlanPresenter.h"
#include "settingswindow/ActivePlanView.h"
#include "settingswindow/SettingsPage.h"
#include "system/System.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Label.h"

namespace settingswindow {

// The "Active Plan" page: the machine's power schemes in a list with the
// active one selected, and the picked scheme's six values for mains (AC) or
// battery (DC) power. Its presenter reads and switches the schemes.
class ActivePlanPage : public SettingsPage, private ActivePlanView {
public:
    ActivePlanPage(toolkit::Form& window, session::AutoHide& autoHide, sys::System& system,
                   const toolkit::Bitmap& on, const toolkit::Bitmap& off);

    ActivePlanPresenter& Presenter() { return presenter_; }
    toolkit::ComboBox& SchemeList() { return schemeList_; }
    const SwitchPicture& AcSwitch() const { return acSwitch_; }
    const SwitchPicture& DcSwitch() const { return dcSwitch_; }
    const toolkit::Label& ValueLabel(ValueRow row) const { return valueLabels_[int(row)]; }

    // The six values as a screen reader reads them: each row's caption and value.
    std::vector<toolkit::AccessibleElement> AccessibleValues() const;

    std::vector<FocusStop> FocusStops() override;
    void Press(SwitchPicture& picture) override;

private:
    // ActivePlanView.
    void ClearSchemeItems() override { schemeList_.ClearItems(); }
    void AddSchemeItem(const std::wstring& text) override { schemeList_.AddItem(text); }
    int SchemeItemCount() override { return schemeList_.ItemCount(); }
    std::wstring SchemeItem(int index) override { return schemeList_.Item(index); }
    int SelectedSchemeItem() override { return schemeList_.ItemIndex(); }
    void SelectSchemeItem(int index) override { schemeList_.SetItemIndex(index); }
    void SetValueText(ValueRow row, const std::wstring& text) override;
    void SetSwitchStates(bool acOn, bool dcOn) override;

    toolkit::ComboBox schemeList_;
    SwitchPicture acSwitch_;
    SwitchPicture dcSwitch_;
    toolkit::Label acCaption_;
    toolkit::Label dcCaption_;
    std::array<toolkit::Label, 6> rowCaptions_;
    std::array<toolkit::Label, 6> valueLabels_;
    ActivePlanPresenter presenter_;
};

} // namespace settingswindow
