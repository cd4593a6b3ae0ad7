#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "plans/PlanReader.h"
#include "plans/PlanValues.h"
#include "plans/SchemeLines.h"
#include "power/MainThreadRunner.h"
#include "settingswindow/ActivePlanView.h"
#include "settingswindow/PlanWorker.h"
#include "system/BrightnessDevices.h"
#include "system/ConsoleRunner.h"
#include "system/PowerSchemes.h"

// The logic of the settings window's Active Plan page: the scheme list and
// switching, the values shown for AC or DC and the display brightness. The
// page owns it and binds it to its controls through `ActivePlanView`; its state
// is read and written directly, on the main thread only. The schemes are read
// and switched on a worker thread, in the order asked; each result comes back
// through `runOnMainThread` and is shown then, also while the window is hidden.
class ActivePlanPresenter {
public:
    static constexpr int MaxSchemes = MaxVistaSchemes;

    // The Vista style reads through the power-management API `api` where it
    // can, else through `powercfg`; the XP style through `powercfg` only.
    ActivePlanPresenter(ActivePlanView& view, sys::ConsoleRunner& runner, sys::PowerSchemes& api,
                        sys::BrightnessDevices& displays, int osVersionCode,
                        MainThreadRunner runOnMainThread);

    // Lists the schemes and shows the active one's values; run at every show
    // of the settings window. Until they come, the page shows what it showed.
    void Refresh();
    // The user picked an item of the scheme list: shows its settings, activates
    // nothing. A pick from a list that was replaced meanwhile is not shown.
    void SchemePicked();
    // Run at every hide of the settings window: makes a different pick the active scheme.
    void ActivateChosenScheme();
    // Whether results asked for are still to come.
    bool Busy() const { return worker_.Busy(); }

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
    void ShowListing(const SchemeListing& listing);
    void ShowSchemeValues(const std::optional<SchemeValues>& values);
    void ShowValues(); // as the switch does: Vista rows from 60 on, else XP rows

    ActivePlanView& view_;
    sys::BrightnessDevices& displays_;
    std::unique_ptr<PlanReader> reader_; // none for other versions: nothing is read
    int listings_ = 0;                   // lists shown so far
    PlanWorker worker_;                  // last: its jobs use the reader
};
