#pragma once

#include <array>
#include <string>

#include "plans/PlanValues.h"
#include "plans/SchemeLines.h"
#include "plans/SplitLines.h"
#include "settingswindow/ActivePlanView.h"
#include "system/BrightnessDevices.h"
#include "system/ConsoleRunner.h"

// The logic of the settings window's Active Plan page: the scheme list and
// switching, the query parsing, the values shown for AC or DC and the display
// brightness. The page owns it and binds it to its controls through
// `ActivePlanView`; its state is read and written directly.
class ActivePlanPresenter {
public:
    static constexpr int MaxSchemes = 20;

    ActivePlanPresenter(ActivePlanView& view, sys::ConsoleRunner& runner,
                        sys::BrightnessDevices& displays, int osVersionCode);

    // Lists the schemes and shows the active one's values; run at every show
    // of the settings window.
    void Refresh();
    // The user picked an item of the scheme list: shows its settings, activates nothing.
    void SchemePicked();
    // Run at every hide of the settings window: makes a different pick the active scheme.
    void ActivateChosenScheme();

    // The AC or DC switch, by its picture or its caption.
    void ShowSource(PowerSource source);
    void ShowXpValues();
    void ShowVistaValues();
    void ClearValueLabels();

    // Run once when the settings window is created; the device
    // stays open until this page is destroyed at the program's end.
    void OpenBrightnessDevice();
    void QueryBrightness();

    int OsVersionCode;
    std::array<PowerScheme, MaxSchemes> Schemes;
    int SchemeCount = 0;
    int ActiveSchemeIndex = 0;
    std::wstring ActiveSchemeName;
    ValueTexts ACValues;
    ValueTexts DCValues;
    bool ShowAC = true;
    sys::OpenedBrightnessDevice BrightnessDevice;

private:
    bool XpStyle() const { return OsVersionCode == 51 || OsVersionCode == 52; }
    bool VistaStyle() const { return OsVersionCode >= 60; }
    void SetSwitchPictures();
    OutputLines Run(const sys::ConsoleCommand& command);
    void RefreshXp();
    void RefreshVista();
    void ShowXpQuery(const sys::ConsoleCommand& command);
    void ShowVistaQuery(const std::wstring& guid);
    void ShowValues(); // as the switch does: Vista rows from 60 on, else XP rows

    ActivePlanView& view_;
    sys::ConsoleRunner& runner_;
    sys::BrightnessDevices& displays_;
};
