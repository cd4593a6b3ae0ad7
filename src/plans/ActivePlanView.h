#pragma once

#include <string>

// The six value labels of the Active Plan page, top to bottom.
enum class ValueRow {
    TurnOffDisplay,    // Label28
    TurnOffHardDisk,   // Label29
    SystemStandBy,     // Label30
    SystemHibernate,   // Label31
    ProcessorThrottle, // Label32
    DisplayBrightness, // Label33
};

// What the Active Plan page's logic (`ActivePlanPage`) sees of the settings
// window: the scheme list `ComboBox1`, the six value labels and the AC / DC
// switch pictures. The settings window implements it over its controls; tests
// implement it in memory.
class ActivePlanView {
public:
    virtual ~ActivePlanView() = default;

    // ComboBox1's items and selection. None of these raises the list's change
    // event: `ComboBox1Change` runs only for the user's own pick.
    virtual void ClearSchemeItems() = 0;
    virtual void AddSchemeItem(const std::wstring& text) = 0;
    virtual int SchemeItemCount() = 0;
    virtual std::wstring SchemeItem(int index) = 0;
    virtual int SelectedSchemeItem() = 0; // -1 when none is selected
    virtual void SelectSchemeItem(int index) = 0;

    // The text of one value label.
    virtual void SetValueText(ValueRow row, const std::wstring& text) = 0;

    // The switch pictures: Image13 (AC) and Image14 (DC), each on (the `yes`
    // picture) or off (the `no` picture).
    virtual void SetSwitchStates(bool acOn, bool dcOn) = 0;
};
