#include "settingswindow/ActivePlanPage.h"

#include "settingswindow/SettingsLook.h"
#include "texts/Texts.h"
#include "toolkit/Application.h"

namespace settingswindow {

namespace {

constexpr texts::TextId RowCaptions[] = {
    texts::TextId::TurnOffDisplayRow,    texts::TextId::TurnOffHardDiskRow,
    texts::TextId::SystemStandByRow,     texts::TextId::SystemHibernateRow,
    texts::TextId::ProcessorThrottleRow, texts::TextId::DisplayBrightnessRow};

} // namespace

ActivePlanPage::ActivePlanPage(toolkit::Form& window, session::AutoHide& autoHide,
                               sys::System& system, const toolkit::Bitmap& on,
                               const toolkit::Bitmap& off)
    : SettingsPage(window, autoHide), acSwitch_(on, off), dcSwitch_(on, off),
      presenter_(*this, system.Console, system.Schemes, system.Brightness,
                 system.Version.OsVersionCode(),
                 [&application = window.GetApplication()](std::function<void()> work,
                                                          std::stop_token stop) {
                     return application.RunOnMainThread(std::move(work), stop);
                 }) {
    using namespace settings_look;
    schemeList_.SetFont(Tahoma(Rgb(0, 0, 0)));
    schemeList_.SetColor(ListColor);
    schemeList_.SetAccessibleName(texts::Get(texts::TextId::PowerSchemeName));
    Add(schemeList_, {87, 31, 224, 26});
    schemeList_.OnChange = [this](toolkit::Component&) { presenter_.SchemePicked(); };
    schemeList_.OnListOpened = [&autoHide](toolkit::Component&) { autoHide.Hold(); };
    schemeList_.OnListClosed = [&autoHide](toolkit::Component&) { autoHide.Release(); };

    acSwitch_.Name = texts::Get(texts::TextId::AcSwitch);
    dcSwitch_.Name = texts::Get(texts::TextId::DcSwitch);
    Add(acSwitch_, {344, 33, 22, 22});
    SetUpCaption(acCaption_, texts::Get(texts::TextId::AcSwitch), CaptionColor);
    Add(acCaption_, {372, 34, 28, 20});
    Add(dcSwitch_, {414, 33, 22, 22});
    SetUpCaption(dcCaption_, texts::Get(texts::TextId::DcSwitch), CaptionColor);
    Add(dcCaption_, {442, 34, 28, 20});
    const auto source = [this](plans::PowerSource chosen) {
        return [this, chosen](toolkit::Component&, toolkit::MouseButton, toolkit::ShiftState, int,
                              int) { presenter_.ShowSource(chosen); };
    };
    acSwitch_.OnMouseDown = source(plans::PowerSource::Ac);
    acCaption_.OnMouseDown = source(plans::PowerSource::Ac);
    dcSwitch_.OnMouseDown = source(plans::PowerSource::Dc);
    dcCaption_.OnMouseDown = source(plans::PowerSource::Dc);

    for (int row = 0; row < 6; ++row) {
        const int top = 80 + 40 * row;
        SetUpCaption(rowCaptions_[row], texts::Get(RowCaptions[row]), CaptionColor);
        Add(rowCaptions_[row], {87, top, 200, 20});
        SetUpCaption(valueLabels_[row], L"0", ValueColor);
        valueLabels_[row].SetAlignment(toolkit::HorizontalAlignment::Right);
        Add(valueLabels_[row], {304, top, 157, 20});
    }

    presenter_.OpenBrightnessDevice();
}

std::vector<toolkit::AccessibleElement> ActivePlanPage::AccessibleValues() const {
    std::vector<toolkit::AccessibleElement> values;
    for (int row = 0; row < int(valueLabels_.size()); ++row) {
        const toolkit::Label& value = valueLabels_[row];
        values.push_back({texts::Format(texts::TextId::RowValueName,
                                        {rowCaptions_[row].Caption(), value.Caption()}),
                          toolkit::AccessibleRole::StaticText,
                          {.Invisible = !value.Visible()},
                          value.BoundsRect(),
                          L""});
    }
    return values;
}

std::vector<FocusStop> ActivePlanPage::FocusStops() {
    std::vector<FocusStop> stops;
    AddStop(stops, schemeList_);
    stops.push_back({nullptr, &acSwitch_});
    stops.push_back({nullptr, &dcSwitch_});
    return stops;
}

void ActivePlanPage::Press(SwitchPicture& picture) {
    presenter_.ShowSource(&picture == &acSwitch_ ? plans::PowerSource::Ac : plans::PowerSource::Dc);
}

void ActivePlanPage::SetValueText(ValueRow row, const std::wstring& text) {
    valueLabels_[int(row)].SetCaption(text);
}

void ActivePlanPage::SetSwitchStates(bool acOn, bool dcOn) {
    acSwitch_.SetOn(acOn);
    dcSwitch_.SetOn(dcOn);
}

} // namespace settingswindow
