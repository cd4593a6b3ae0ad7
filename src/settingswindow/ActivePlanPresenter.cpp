#include "settingswindow/ActivePlanPresenter.h"

#include <algorithm>
#include <cwctype>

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

// A scheme is named by its GUID where it has one (Vista style), else by its name.
bool SameScheme(const plans::PowerScheme& a, const plans::PowerScheme& b) {
    if (a.GuidText.empty() || b.GuidText.empty()) {
        return a.GuidText.empty() && b.GuidText.empty() && a.Name == b.Name;
    }
    return std::ranges::equal(a.GuidText, b.GuidText, [](wchar_t x, wchar_t y) {
        return std::towlower(x) == std::towlower(y);
    });
}

std::optional<plans::PowerScheme> ActiveOf(const plans::SchemeListing& listing) {
    if (listing.ActiveIndex < int(listing.Schemes.size()) &&
        listing.Schemes[listing.ActiveIndex].IsActive) {
        return listing.Schemes[listing.ActiveIndex];
    }
    return std::nullopt;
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
    pick_.reset();
    finding_ = std::make_shared<ShowFinding>();
    worker_.Queue(PlanWorker::JobKind::Read, [this, finding = finding_](std::stop_token stop) {
        plans::SchemeListing listing = reader_->ReadSchemes(stop);
        finding->Active = ActiveOf(listing);
        return [this, listing = std::move(listing)] { ShowListing(listing); };
    });
}

void ActivePlanPresenter::ShowListing(const plans::SchemeListing& listing) {
    // A pick made from the list on view before this one came stays picked.
    int picked = -1;
    for (int i = 0; pick_ && picked < 0 && i < int(listing.Schemes.size()); ++i) {
        if (SameScheme(listing.Schemes[i], *pick_)) {
            picked = i;
        }
    }
    if (picked < 0) {
        pick_.reset(); // gone from the list: its values are not shown either
    }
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
    activeSchemeIndex_ = listing.ActiveIndex;
    if (picked >= 0) {
        view_.SelectSchemeItem(picked); // the pick's own values come next
        return;
    }
    view_.SelectSchemeItem(listing.ActiveIndex);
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
    pick_ = scheme;
    const int pick = ++picks_;
    worker_.Queue(PlanWorker::JobKind::Read, [this, scheme, pick](std::stop_token stop) {
        return [this, pick, values = reader_->ReadValues(scheme, stop)] {
            if (pick_ && pick == picks_) {
                ShowSchemeValues(values);
            }
        };
    });
}

// The switch runs after this show's list was read, so it is judged against the
// active scheme as that read found it, not as an earlier show left the page. A
// list not read (the program ended first) leaves the pick to be switched to.
void ActivePlanPresenter::ActivateChosenScheme() {
    if (!pick_) {
        return;
    }
    worker_.Queue(PlanWorker::JobKind::Switch,
                  [this, scheme = *pick_, finding = finding_](std::stop_token stop) {
                      if (!finding->Active || !SameScheme(*finding->Active, scheme)) {
                          reader_->Activate(scheme, stop);
                      }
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
