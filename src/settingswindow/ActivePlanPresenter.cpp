#include "settingswindow/ActivePlanPresenter.h"

#include "base/DecimalText.h"
#include "plans/PowerApiReader.h"
#include "plans/PowercfgXpReader.h"
#include "plans/ValueText.h"
#include "texts/Texts.h"

namespace settingswindow {

namespace {

std::unique_ptr<plans::PlanReader> ReaderFor(plans::PlanStyle style, sys::ConsoleRunner& runner,
                                             sys::PowerSchemes& api) {
    switch (style) {
    case plans::PlanStyle::Xp:
        return std::make_unique<plans::PowercfgXpReader>(runner);
    case plans::PlanStyle::Vista:
        return std::make_unique<plans::PowerApiReader>(api, runner);
    case plans::PlanStyle::None:
        break;
    }
    return nullptr;
}

} // namespace

ActivePlanPresenter::ActivePlanPresenter(ActivePlanView& view, sys::ConsoleRunner& runner,
                                         sys::PowerSchemes& api, sys::BrightnessDevices& displays,
                                         int osVersionCode, power::MainThreadRunner runOnMainThread)
    : style_(plans::PlanStyleFor(osVersionCode)), view_(view), displays_(displays),
      reader_(ReaderFor(style_, runner, api)), worker_(std::move(runOnMainThread)) {}

void ActivePlanPresenter::SetSwitchPictures() {
    view_.SetSwitchStates(showAc_, !showAc_);
}

void ActivePlanPresenter::Refresh() {
    SetSwitchPictures();
    acValues_[plans::BrightnessSlot] = texts::Get(texts::TextId::NoBrightness);
    dcValues_[plans::BrightnessSlot] = texts::Get(texts::TextId::NoBrightness);
    if (!reader_) {
        return;
    }
    if (style_ == plans::PlanStyle::Xp &&
        brightnessDevice_.State != sys::BrightnessDeviceState::Failed) {
        QueryBrightness();
    }
    worker_.Queue(PlanWorker::JobKind::Read, [this](std::stop_token stop) {
        return [this, listing = reader_->ReadSchemes(stop)] { ShowListing(listing); };
    });
}

void ActivePlanPresenter::ShowListing(const plans::SchemeListing& listing) {
    ++listings_;
    // Every show reads the list again, and mostly finds it as it was: the list
    // on view is then kept, rather than emptied and drawn again.
    bool unchanged = view_.SchemeItemCount() == int(listing.Schemes.size());
    for (int i = 0; unchanged && i < int(listing.Schemes.size()); ++i) {
        unchanged = view_.SchemeItem(i) == listing.Schemes[i].Name;
    }
    if (!unchanged) {
        view_.ClearSchemeItems();
    }
    activeSchemeIndex_ = 0;
    schemeCount_ = 0;
    if (style_ == plans::PlanStyle::Vista) {
        activeSchemeName_.clear();
    }
    for (const plans::PowerScheme& scheme : listing.Schemes) {
        if (style_ == plans::PlanStyle::Vista) {
            // Records beyond the count keep what an earlier list left there.
            schemes_[schemeCount_] = scheme;
        }
        if (!unchanged) {
            view_.AddSchemeItem(scheme.Name);
        }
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

void ActivePlanPresenter::ShowSchemeValues(const std::optional<plans::SchemeValues>& values) {
    if (!values) {
        ClearValueLabels();
        return;
    }
    // The XP style reads slots 0 to 4; the brightness comes from the display driver.
    const std::size_t slots =
        style_ == plans::PlanStyle::Xp ? plans::ProcessorSlot + 1 : acValues_.size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
        acValues_[slot] = values->AC[slot];
        dcValues_[slot] = values->DC[slot];
    }
    ShowValues();
}

void ActivePlanPresenter::SchemePicked() {
    const int picked = view_.SelectedSchemeItem();
    plans::PowerScheme scheme;
    switch (style_) {
    case plans::PlanStyle::Xp:
        if (picked < 0 || picked >= view_.SchemeItemCount()) {
            return;
        }
        scheme.Name = view_.SchemeItem(picked);
        break;
    case plans::PlanStyle::Vista:
        if (schemeCount_ == 0) {
            ClearValueLabels();
            return;
        }
        if (picked < 0 || picked >= schemeCount_) {
            return;
        }
        scheme = schemes_[picked];
        break;
    case plans::PlanStyle::None:
        return;
    }
    worker_.Queue(PlanWorker::JobKind::Read,
                  [this, scheme, list = listings_](std::stop_token stop) {
                      return [this, list, values = reader_->ReadValues(scheme, stop)] {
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
    plans::PowerScheme scheme;
    if (style_ == plans::PlanStyle::Xp && chosen < view_.SchemeItemCount()) {
        scheme.Name = view_.SchemeItem(chosen);
    } else if (style_ == plans::PlanStyle::Vista && chosen < schemeCount_) {
        scheme = schemes_[chosen];
    } else {
        return;
    }
    worker_.Queue(PlanWorker::JobKind::Switch, [this, scheme](std::stop_token stop) {
        reader_->Activate(scheme, stop);
        return std::function<void()>();
    });
}

void ActivePlanPresenter::ShowSource(plans::PowerSource source) {
    showAc_ = source == plans::PowerSource::Ac;
    SetSwitchPictures();
    ShowValues();
}

void ActivePlanPresenter::ShowValues() {
    const plans::ValueTexts& values = showAc_ ? acValues_ : dcValues_;
    view_.SetValueText(ValueRow::TurnOffDisplay, values[plans::DisplaySlot]);
    view_.SetValueText(ValueRow::TurnOffHardDisk, values[plans::HardDiskSlot]);
    view_.SetValueText(ValueRow::SystemStandBy, values[plans::StandBySlot]);
    view_.SetValueText(ValueRow::SystemHibernate, values[plans::HibernateSlot]);
    // Vista schemes set a minimum and a maximum processor state, XP one
    // throttle policy; a version that reads nothing shows the XP row, empty.
    view_.SetValueText(
        ValueRow::ProcessorThrottle,
        style_ == plans::PlanStyle::Vista
            ? texts::Format(texts::TextId::ProcessorRange,
                            {values[plans::ProcessorSlot], values[plans::MaximumProcessorSlot]})
            : plans::CapitalizeValue(values[plans::ProcessorSlot]));
    view_.SetValueText(ValueRow::DisplayBrightness, values[plans::BrightnessSlot]);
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
    acValues_[plans::BrightnessSlot] = DecimalText(ac->ACLevel);
    const std::optional<sys::DisplayBrightness> dc =
        brightnessDevice_.Device->QueryDisplayBrightness(2);
    if (!dc) {
        return;
    }
    dcValues_[plans::BrightnessSlot] = DecimalText(dc->DCLevel);
}

} // namespace settingswindow
