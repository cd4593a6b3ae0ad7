#pragma once

#include <string>

namespace settingswindow {

// The six value labels of the Active Plan page, top to bottom.
enum class ValueRow {
    TurnOffDisplay,
    TurnOffHardDisk,
    SystemStandBy,
    SystemHibernate,
    ProcessorThrottle,
    DisplayBrightness,
};

// What the Active Plan page's logic (`ActivePlanPresenter`) sees of the page:
// the scheme list, the six value labels and the AC / DC switch pictures. The
// page implements it over its controls; tests implement it in memory.
class ActivePlanView {
public:
    virtual ~ActivePlanView() = default;

    // The scheme list's items and selection. None of these raises the list's
    // change event: `SchemePicked` runs only for the user's own pick.
    virtual void ClearSchemeItems() = 0;
    virtual void AddSchemeItem(const std::wstring& text) = 0;
    virtual int SchemeItemCount() = 0;
    virtual std::wstring SchemeItem(int index) = 0;
    virtual int SelectedSchemeItem() = 0; // -1 when none is selected
    virtual void SelectSchemeItem(int index) = 0;

    // The text of one value label.
    virtual void SetValueText(ValueRow row, const std::wstring& text) = 0;

    // The AC and DC switch pictures, each on or off.
    virtual void SetSwitchStates(bool acOn, bool dcOn) = 0;
};

} // namespace settingswindow
