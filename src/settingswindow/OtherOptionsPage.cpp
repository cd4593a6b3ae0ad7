/*
 * Builds a page of five option switches and one numeric field with its unit label. The base class
 * makes the switches from the table; the field starts from the session's draft and writes its text
 * back on each change, so the session must outlive the handler's use.
 */
#include "settingswindow/OtherOptionsPage.h"

#include "settingswindow/SettingsLook.h"
#include "texts/Texts.h"

namespace settingswindow {

namespace {

constexpr SwitchPlace Places[] = {
    {190, 53, texts::TextId::OpacitySwitch, 228, 55, 76, &settings::Settings::OpacityEnabled},
    {190, 108, texts::TextId::AutoRunSwitch, 228, 110, 76, &settings::Settings::AutoRun},
    {190, 163, texts::TextId::AutoHideSwitch, 228, 165, 84, &settings::Settings::AutoHide},
    {190, 218, texts::TextId::ShowHintsSwitch, 228, 220, 84, &settings::Settings::ShowHints},
    {190, 273, texts::TextId::TrayIconSwitch, 228, 275, 84, &settings::Settings::ShowTrayIcon},
};

} // namespace

OtherOptionsPage::OtherOptionsPage(toolkit::Form& window, session::ToolbarSession& session,
                                   const toolkit::Bitmap& on, const toolkit::Bitmap& off)
    : OptionsPage(window, session.AutoHide, session.Options, on, off, Places) {
    using namespace settings_look;
    // The field holds up to three digits, enough for 100. The draft receives plain text, not a
    // checked number, so its reader has to convert it.
    opacityField_.SetAlignment(toolkit::HorizontalAlignment::Right);
    opacityField_.SetFont(Tahoma(ValueColor));
    opacityField_.SetColor(FieldColor);
    opacityField_.SetAccessibleName(texts::Get(texts::TextId::OpacityFieldName));
    opacityField_.SetDigitsOnly(true);
    opacityField_.SetMaxLength(3);
    opacityField_.SetText(session.Draft.OpacityText);
    // Attached after the text is loaded, so that loading does not run it.
    opacityField_.OnChange = [this, &session](toolkit::Component&) {
        session.Draft.OpacityText = opacityField_.Text();
    };
    Add(opacityField_, {316, 53, 55, 22});
    SetUpCaption(percentLabel_, texts::Get(texts::TextId::PercentUnit), CaptionColor);
    Add(percentLabel_, {377, 55, 60, 20});
}

// The field comes right after its own switch, and `AddStop` leaves it out while disabled; the
// other four switches follow in table order.
std::vector<FocusStop> OtherOptionsPage::FocusStops() {
    std::vector<FocusStop> stops;
    stops.push_back({nullptr, &Picture(&settings::Settings::OpacityEnabled)});
    AddStop(stops, opacityField_);
    for (bool settings::Settings::*option :
         {&settings::Settings::AutoRun, &settings::Settings::AutoHide,
          &settings::Settings::ShowHints, &settings::Settings::ShowTrayIcon}) {
        stops.push_back({nullptr, &Picture(option)});
    }
    return stops;
}

} // namespace settingswindow
