#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "plans/PlanReader.h"
#include "plans/PlanStyle.h"
#include "plans/PlanValues.h"
#include "plans/SchemeLines.h"
#include "power/MainThreadRunner.h"
#include "settingswindow/ActivePlanView.h"
#include "settingswindow/PlanWorker.h"
#include "system/BrightnessDevices.h"
#include "system/ConsoleRunner.h"
#include "system/PowerSchemes.h"

namespace settingswindow {

// The logic of the settings window's Active Plan page: the scheme list and
// switching, the values shown for AC or DC and the display brightness. The
// page owns it and binds it to its controls through `ActivePlanView`; it runs
// on the main thread only. The schemes are read and switched on a worker
// thread, in the order asked; each result comes back through `runOnMainThread`
// and is shown then, also while the window is hidden.
class ActivePlanPresenter {
public:
    static constexpr int MaxSchemes = plans::MaxVistaSchemes;

    // The Vista style reads through the power-management API `api` where it
    // can, else through `powercfg`; the XP style through `powercfg` only.
    ActivePlanPresenter(ActivePlanView& view, sys::ConsoleRunner& runner, sys::PowerSchemes& api,
                        sys::BrightnessDevices& displays, int osVersionCode,
                        power::MainThreadRunner runOnMainThread);

    // Run once when the settings window is created; the device
    // stays open until this page is destroyed at the program's end.
    void OpenBrightnessDevice();
    // Lists the schemes and shows the active one's values; run at every show
    // of the settings window. Until they come, the page shows what it showed.
    void Refresh();
    // The user picked an item of the scheme list: shows its settings, activates
    // nothing. The pick stays while the window is open, also when the show's
    // list comes after it, as long as that list holds the scheme.
    void SchemePicked();
    // Run at every hide of the settings window: makes the scheme picked during
    // this show the active one, unless it is the one this show found active.
    void ActivateChosenScheme();
    // The session ends: the last switch asked for still runs, within `limit`,
    // handing nothing back; reads are dropped.
    void FinishWithin(std::chrono::milliseconds limit) { worker_.FinishWithin(limit); }
    // The AC or DC switch, by its picture or its caption.
    void ShowSource(plans::PowerSource source);
    // Whether results asked for are still to come.
    bool Busy() const { return worker_.Busy(); }

    // What the last list held (Vista style; records beyond it keep an earlier
    // list's), the item selected at its end and the active scheme's name.
    const std::array<plans::PowerScheme, MaxSchemes>& Schemes() const { return schemes_; }
    int ActiveSchemeIndex() const { return activeSchemeIndex_; }
    const std::wstring& ActiveSchemeName() const { return activeSchemeName_; }

private:
    // What a show's list found active, once its read has run. Written by that
    // read and read by the switches queued after it, all on the worker thread.
    struct ShowFinding {
        std::optional<plans::PowerScheme> Active;
    };

    void SetSwitchPictures();
    void QueryBrightness();
    void ShowListing(const plans::SchemeListing& listing);
    void ShowSchemeValues(const std::optional<plans::SchemeValues>& values);
    void ShowValues();
    void ClearValueLabels();

    const plans::PlanStyle style_;
    ActivePlanView& view_;
    sys::BrightnessDevices& displays_;
    sys::OpenedBrightnessDevice brightnessDevice_;
    std::array<plans::PowerScheme, MaxSchemes> schemes_;
    int schemeCount_ = 0;
    int activeSchemeIndex_ = 0;
    std::wstring activeSchemeName_;
    plans::ValueTexts acValues_;
    plans::ValueTexts dcValues_;
    bool showAc_ = true; // from the window's creation; then the last choice, kept across shows
    std::unique_ptr<plans::PlanReader> reader_; // none in PlanStyle::None: nothing is read
    std::shared_ptr<ShowFinding> finding_ = std::make_shared<ShowFinding>(); // this show's
    std::optional<plans::PowerScheme> pick_; // the user's pick during this show
    int picks_ = 0;                          // so that only the last pick's values are shown
    PlanWorker worker_;                      // last: its jobs use the reader
};

} // namespace settingswindow
