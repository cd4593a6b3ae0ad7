#include "settingswindow/ActivePlanPresenter.h"

#include "plans/PowerApiReader.h"
#include "plans/PowercfgXpReader.h"
#include "plans/ValueText.h"

namespace {

std::unique_ptr<PlanReader> ReaderFor(PlanStyle style, sys::ConsoleRunner& runner,
                                      sys::PowerSchemes& api) {
    switch (style) {
    case PlanStyle::Xp:
        return std::make_unique<PowercfgXpReader>(runner);
    case PlanStyle::Vista:
        return std::make_unique<PowerApiReader>(api, runner);
    case PlanStyle::None:
        break;
    }
    return nullptr;
}

} // namespace

ActivePlanPresenter::ActivePlanPresenter(ActivePlanView& view, sys::ConsoleRunner& runner,
                                         sys::PowerSchemes& api, sys::BrightnessDevices& displays,
                                         int osVersionCode, MainThreadRunner runOnMainThread)
    : style_(PlanStyleFor(osVersionCode)), view_(view), displays_(displays),
      reader_(ReaderFor(style_, runner, api)), worker_(std::move(runOnMainThread)) {}

void ActivePlanPresenter::SetSwitchPictures() {
    view_.SetSwitchStates(showAc_, !showAc_);
}

void ActivePlanPresenter::Refresh() {
    SetSwitchPictures();
    acValues_[BrightnessSlot] = L"None";
    dcValues_[BrightnessSlot] = L"None";
    if (!reader_) {
        return;
    }
    if (style_ == PlanStyle::Xp && brightnessDevice_.State != sys::BrightnessDeviceState::Failed) {
        QueryBrightness();
    }
    worker_.Queue(
        [this] { return [this, listing = reader_->ReadSchemes()] { ShowListing(listing); }; });
}

void ActivePlanPresenter::ShowListing(const SchemeListing& listing) {
    ++listings_;
    view_.ClearSchemeItems();
    activeSchemeIndex_ = 0;
    schemeCount_ = 0;
    if (style_ == PlanStyle::Vista) {
        activeSchemeName_.clear();
    }
    for (const PowerScheme& scheme : listing.Schemes) {
        if (style_ == PlanStyle::Vista) {
            // Records beyond the count keep what an earlier list left there.
            schemes_[schemeCount_] = scheme;
        }
        view_.AddSchemeItem(scheme.Name);
        ++schemeCount_;
    }
    if (schemeCount_ == 0) {
        ClearValueLabels();
        return;
    }
    activeSchemeName_ = listing.ActiveName;
    view_.SelectSchemeItem(listing.ActiveIndex);
    activeSchemeIndex_ = listing.ActiveIndex;
    ShowSchemeValues(listing.Values);
}

void ActivePlanPresenter::ShowSchemeValues(const std::optional<SchemeValues>& values) {
    if (!values) {
        ClearValueLabels();
        return;
    }
    // The XP style reads slots 0 to 4; the brightness comes from the display driver.
    const std::size_t slots = style_ == PlanStyle::Xp ? ProcessorSlot + 1 : acValues_.size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
        acValues_[slot] = values->AC[slot];
        dcValues_[slot] = values->DC[slot];
    }
    ShowValues();
}

void ActivePlanPresenter::SchemePicked() {
    const int picked = view_.SelectedSchemeItem();
    PowerScheme scheme;
    switch (style_) {
    case PlanStyle::Xp:
        if (picked < 0 || picked >= view_.SchemeItemCount()) {
            return;
        }
        scheme.Name = view_.SchemeItem(picked);
        break;
    case PlanStyle::Vista:
        if (schemeCount_ == 0) {
            ClearValueLabels();
            return;
        }
        if (picked < 0 || picked >= schemeCount_) {
            return;
        }
        scheme = schemes_[picked];
        break;
    case PlanStyle::None:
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
    if (chosen == activeSchemeIndex_ || view_.SchemeItemCount() == 0 || chosen < 0) {
        return;
    }
    PowerScheme scheme;
    if (style_ == PlanStyle::Xp && chosen < view_.SchemeItemCount()) {
        scheme.Name = view_.SchemeItem(chosen);
    } else if (style_ == PlanStyle::Vista && chosen < schemeCount_) {
        scheme = schemes_[chosen];
    } else {
        return;
    }
    worker_.Queue([this, scheme] {
        reader_->Activate(scheme);
        return std::function<void()>();
    });
}

void ActivePlanPresenter::ShowSource(PowerSource source) {
    showAc_ = source == PowerSource::Ac;
    SetSwitchPictures();
    ShowValues();
}

void ActivePlanPresenter::ShowValues() {
    const ValueTexts& values = showAc_ ? acValues_ : dcValues_;
    view_.SetValueText(ValueRow::TurnOffDisplay, values[DisplaySlot]);
    view_.SetValueText(ValueRow::TurnOffHardDisk, values[HardDiskSlot]);
    view_.SetValueText(ValueRow::SystemStandBy, values[StandBySlot]);
    view_.SetValueText(ValueRow::SystemHibernate, values[HibernateSlot]);
    // Vista schemes set a minimum and a maximum processor state, XP one
    // throttle policy; a version that reads nothing shows the XP row, empty.
    view_.SetValueText(ValueRow::ProcessorThrottle,
                       style_ == PlanStyle::Vista
                           ? values[ProcessorSlot] + L" - " + values[MaximumProcessorSlot]
                           : CapitalizeValue(values[ProcessorSlot]));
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
    brightnessDevice_ = displays_.OpenBrightnessDevice();
}

void ActivePlanPresenter::QueryBrightness() {
    if (!brightnessDevice_.Device) {
        return; // no device: the query fails at once
    }
    const std::optional<sys::DisplayBrightness> ac =
        brightnessDevice_.Device->QueryDisplayBrightness(1);
    if (!ac) {
        return;
    }
    acValues_[BrightnessSlot] = std::to_wstring(ac->ACLevel);
    const std::optional<sys::DisplayBrightness> dc =
        brightnessDevice_.Device->QueryDisplayBrightness(2);
    if (!dc) {
        return;
    }
    dcValues_[BrightnessSlot] = std::to_wstring(dc->DCLevel);
}
