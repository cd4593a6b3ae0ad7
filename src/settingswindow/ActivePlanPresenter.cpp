#include "settingswindow/ActivePlanPresenter.h"

#include "plans/PowerApiReader.h"
#include "plans/PowercfgXpReader.h"
#include "plans/ValueText.h"

namespace {

std::unique_ptr<PlanReader> ReaderFor(int osVersionCode, sys::ConsoleRunner& runner,
                                      sys::PowerSchemes& api) {
    if (osVersionCode == 51 || osVersionCode == 52) {
        return std::make_unique<PowercfgXpReader>(runner);
    }
    if (osVersionCode >= 60) {
        return std::make_unique<PowerApiReader>(api, runner);
    }
    return nullptr;
}

} // namespace

ActivePlanPresenter::ActivePlanPresenter(ActivePlanView& view, sys::ConsoleRunner& runner,
                                         sys::PowerSchemes& api, sys::BrightnessDevices& displays,
                                         int osVersionCode, MainThreadRunner runOnMainThread)
    : OsVersionCode(osVersionCode), view_(view), displays_(displays),
      reader_(ReaderFor(osVersionCode, runner, api)), worker_(std::move(runOnMainThread)) {}

void ActivePlanPresenter::SetSwitchPictures() {
    view_.SetSwitchStates(ShowAC, !ShowAC);
}

void ActivePlanPresenter::Refresh() {
    SetSwitchPictures();
    ACValues[BrightnessSlot] = L"None";
    DCValues[BrightnessSlot] = L"None";
    if (!reader_) {
        return;
    }
    if (XpStyle() && BrightnessDevice.State != sys::BrightnessDeviceState::Failed) {
        QueryBrightness();
    }
    worker_.Queue(
        [this] { return [this, listing = reader_->ReadSchemes()] { ShowListing(listing); }; });
}

void ActivePlanPresenter::ShowListing(const SchemeListing& listing) {
    ++listings_;
    view_.ClearSchemeItems();
    ActiveSchemeIndex = 0;
    SchemeCount = 0;
    if (VistaStyle()) {
        ActiveSchemeName.clear();
    }
    for (const PowerScheme& scheme : listing.Schemes) {
        if (VistaStyle()) {
            // Records beyond the count keep what an earlier list left there.
            Schemes[SchemeCount] = scheme;
        }
        view_.AddSchemeItem(scheme.Name);
        ++SchemeCount;
    }
    if (SchemeCount == 0) {
        ClearValueLabels();
        return;
    }
    ActiveSchemeName = listing.ActiveName;
    view_.SelectSchemeItem(listing.ActiveIndex);
    ActiveSchemeIndex = listing.ActiveIndex;
    ShowSchemeValues(listing.Values);
}

void ActivePlanPresenter::ShowSchemeValues(const std::optional<SchemeValues>& values) {
    if (!values) {
        ClearValueLabels();
        return;
    }
    // The XP style reads slots 0 to 4; the brightness comes from the display driver.
    const std::size_t slots = XpStyle() ? ProcessorSlot + 1 : ACValues.size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
        ACValues[slot] = values->AC[slot];
        DCValues[slot] = values->DC[slot];
    }
    if (XpStyle()) {
        ShowXpValues();
    } else {
        ShowVistaValues();
    }
}

void ActivePlanPresenter::SchemePicked() {
    const int picked = view_.SelectedSchemeItem();
    PowerScheme scheme;
    if (XpStyle()) {
        if (picked < 0 || picked >= view_.SchemeItemCount()) {
            return;
        }
        scheme.Name = view_.SchemeItem(picked);
    } else if (VistaStyle()) {
        if (SchemeCount == 0) {
            ClearValueLabels();
            return;
        }
        if (picked < 0 || picked >= SchemeCount) {
            return;
        }
        scheme = Schemes[picked];
    } else {
        return;
    }
    worker_.Queue([this, scheme, list = listings_] {
        return [this, list, values = reader_->ReadValues(scheme)] {
            if (list == listings_) {
                ShowSchemeValues(values);
            }
        };
    });
}

void ActivePlanPresenter::ActivateChosenScheme() {
    const int chosen = view_.SelectedSchemeItem();
    if (chosen == ActiveSchemeIndex || view_.SchemeItemCount() == 0 || chosen < 0) {
        return;
    }
    PowerScheme scheme;
    if (XpStyle() && chosen < view_.SchemeItemCount()) {
        scheme.Name = view_.SchemeItem(chosen);
    } else if (VistaStyle() && chosen < SchemeCount) {
        scheme = Schemes[chosen];
    } else {
        return;
    }
    worker_.Queue([this, scheme] {
        reader_->Activate(scheme);
        return std::function<void()>();
    });
}

void ActivePlanPresenter::ShowValues() {
    if (OsVersionCode >= 60) {
        ShowVistaValues();
    } else {
        ShowXpValues();
    }
}

void ActivePlanPresenter::ShowSource(PowerSource source) {
    ShowAC = source == PowerSource::Ac;
    SetSwitchPictures();
    ShowValues();
}

void ActivePlanPresenter::ShowXpValues() {
    const ValueTexts& values = ShowAC ? ACValues : DCValues;
    view_.SetValueText(ValueRow::TurnOffDisplay, values[DisplaySlot]);
    view_.SetValueText(ValueRow::TurnOffHardDisk, values[HardDiskSlot]);
    view_.SetValueText(ValueRow::SystemStandBy, values[StandBySlot]);
    view_.SetValueText(ValueRow::SystemHibernate, values[HibernateSlot]);
    view_.SetValueText(ValueRow::ProcessorThrottle, CapitalizeValue(values[ProcessorSlot]));
    view_.SetValueText(ValueRow::DisplayBrightness, values[BrightnessSlot]);
}

void ActivePlanPresenter::ShowVistaValues() {
    const ValueTexts& values = ShowAC ? ACValues : DCValues;
    view_.SetValueText(ValueRow::TurnOffDisplay, values[DisplaySlot]);
    view_.SetValueText(ValueRow::TurnOffHardDisk, values[HardDiskSlot]);
    view_.SetValueText(ValueRow::SystemStandBy, values[StandBySlot]);
    view_.SetValueText(ValueRow::SystemHibernate, values[HibernateSlot]);
    view_.SetValueText(ValueRow::ProcessorThrottle,
                       values[ProcessorSlot] + L" - " + values[MaximumProcessorSlot]);
    view_.SetValueText(ValueRow::DisplayBrightness, values[BrightnessSlot]);
}

void ActivePlanPresenter::ClearValueLabels() {
    for (ValueRow row :
         {ValueRow::TurnOffDisplay, ValueRow::TurnOffHardDisk, ValueRow::SystemStandBy,
          ValueRow::SystemHibernate, ValueRow::ProcessorThrottle, ValueRow::DisplayBrightness}) {
        view_.SetValueText(row, L"");
    }
}

void ActivePlanPresenter::OpenBrightnessDevice() {
    BrightnessDevice = displays_.OpenBrightnessDevice();
}

void ActivePlanPresenter::QueryBrightness() {
    if (!BrightnessDevice.Device) {
        return; // no device: the query fails at once
    }
    const std::optional<sys::DisplayBrightness> ac =
        BrightnessDevice.Device->QueryDisplayBrightness(1);
    if (!ac) {
        return;
    }
    ACValues[BrightnessSlot] = std::to_wstring(ac->ACLevel);
    const std::optional<sys::DisplayBrightness> dc =
        BrightnessDevice.Device->QueryDisplayBrightness(2);
    if (!dc) {
        return;
    }
    DCValues[BrightnessSlot] = std::to_wstring(dc->DCLevel);
}
