/*
 * Hands a table of seven option switches to the base page and sets a masked delay field and a unit
 * label on the row of each wake-up switch. The switches work on the session's options, while the
 * delay fields start from the session's draft texts and write each change back there. The keyboard
 * round is put together separately from the table, so that each delay follows its own wake-up
 * switch.
 */
#include "settingswindow/ForcedActionsPage.h"

#include "settingswindow/SettingsLook.h"
#include "texts/Texts.h"

namespace settingswindow {

namespace {

// The rows lie 55 units apart, at 51, 106, 161, 216 and 271, with each caption 2 units below the
// top of its picture. The constructor places the delay fields at 51 and 106 and the unit labels at
// 53 and 108 by hand, so moving one of the first two rows means moving those as well.
constexpr SwitchPlace Places[] = {
    {119, 51, texts::TextId::ForceStandBySwitch, 150, 53, 76, &settings::Settings::ForceStandBy},
    {281, 51, texts::TextId::WakeUpSwitch, 314, 53, 76, &settings::Settings::WakeFromStandBy},
    {119, 106, texts::TextId::ForceHibernateSwitch, 150, 108, 76,
     &settings::Settings::ForceHibernate},
    {281, 106, texts::TextId::WakeUpSwitch, 314, 108, 76, &settings::Settings::WakeFromHibernate},
    {220, 161, texts::TextId::ForceLogOffSwitch, 258, 163, 76, &settings::Settings::ForceLogOff},
    {220, 216, texts::TextId::ForceRestartSwitch, 258, 218, 76, &settings::Settings::ForceRestart},
    {220, 271, texts::TextId::ForceShutDownSwitch, 258, 273, 76,
     &settings::Settings::ForceShutDown},
};

// With ':' as the separator the mask is 00:00.
std::wstring WakeDelayMask(wchar_t separator) {
    // The first part has to be a wstring: a plain literal plus a wchar_t would move a pointer
    // instead of joining texts.
    return std::wstring(L"00") + separator + L"00";
}

} // namespace

// The change handlers keep a reference to the session, so it has to outlive this page.
ForcedActionsPage::ForcedActionsPage(toolkit::Form& window, session::ToolbarSession& session,
                                     const toolkit::Bitmap& on, const toolkit::Bitmap& off,
                                     AllowedActions allowed)
    : OptionsPage(window, session.AutoHide, session.Options, on, off, Places),
      standByWakeField_(WakeDelayMask(session.TimeSeparator())),
      hibernateWakeField_(WakeDelayMask(session.TimeSeparator())) {
    using namespace settings_look;
    for (toolkit::MaskEdit* field : {&standByWakeField_, &hibernateWakeField_}) {
        field->SetAlignment(toolkit::HorizontalAlignment::Right);
        field->SetFont(Tahoma(ValueColor));
        field->SetColor(FieldColor);
    }
    // A disabled field still shows its delay, and the commands still read it.
    standByWakeField_.SetEnabled(allowed.StandBy);
    hibernateWakeField_.SetEnabled(allowed.Hibernate);
    standByWakeField_.SetAccessibleName(texts::Get(texts::TextId::StandByWakeUpDelayName));
    hibernateWakeField_.SetAccessibleName(texts::Get(texts::TextId::HibernateWakeUpDelayName));
    // The two Wake Up switches read alike on screen, where their rows tell them apart.
    Picture(&settings::Settings::WakeFromStandBy).Name =
        texts::Get(texts::TextId::StandByWakeUpName);
    Picture(&settings::Settings::WakeFromHibernate).Name =
        texts::Get(texts::TextId::HibernateWakeUpName);
    // The texts go in before the handlers are set, so that filling the fields cannot write back to
    // the draft.
    standByWakeField_.SetText(session.Draft.StandByWakeText);
    hibernateWakeField_.SetText(session.Draft.HibernateWakeText);
    standByWakeField_.OnChange = [this, &session](toolkit::Component&) {
        session.Draft.StandByWakeText = standByWakeField_.Text();
    };
    hibernateWakeField_.OnChange = [this, &session](toolkit::Component&) {
        session.Draft.HibernateWakeText = hibernateWakeField_.Text();
    };
    // Add moves this down by PageTop: 51 on the page becomes 115 in the window.
    Add(standByWakeField_, {413, 51, 55, 22});
    Add(hibernateWakeField_, {413, 106, 55, 22});

    SetUpCaption(unitLabels_[0], texts::Get(texts::TextId::MinutesUnit), CaptionColor);
    Add(unitLabels_[0], {474, 53, 44, 20});
    SetUpCaption(unitLabels_[1], texts::Get(texts::TextId::MinutesUnit), CaptionColor);
    Add(unitLabels_[1], {474, 108, 44, 20});
}

// SettingsWindow also collects its switches from this list, so the order here fixes their
// accessible indexes too. With both delay fields enabled there are nine stops, with one disabled
// eight.
std::vector<FocusStop> ForcedActionsPage::FocusStops() {
    std::vector<FocusStop> stops;
    // The null field marks the stop as a switch; MoveFocus tells the two kinds apart by it.
    const auto optionSwitch = [&](bool settings::Settings::*option) {
        stops.push_back({nullptr, &Picture(option)});
    };
    optionSwitch(&settings::Settings::ForceStandBy);
    optionSwitch(&settings::Settings::WakeFromStandBy);
    AddStop(stops, standByWakeField_);
    optionSwitch(&settings::Settings::ForceHibernate);
    optionSwitch(&settings::Settings::WakeFromHibernate);
    AddStop(stops, hibernateWakeField_);
    optionSwitch(&settings::Settings::ForceLogOff);
    optionSwitch(&settings::Settings::ForceRestart);
    optionSwitch(&settings::Settings::ForceShutDown);
    return stops;
}

} // namespace settingswindow
