#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "plans/ValueText.h"
#include "texts/Texts.h"
#include "texts/Utf8.h"

using namespace texts;

namespace {

const Language& LanguageCalled(std::string_view code) {
    const auto languages = Languages();
    const auto found = std::find_if(languages.begin(), languages.end(),
                                    [&](const Language& l) { return l.Code == code; });
    EXPECT_NE(found, languages.end()) << code;
    return *found;
}

// The forms of a text, which lists them separated by "|".
std::vector<std::wstring> FormsOf(const std::wstring& text) {
    std::vector<std::wstring> forms;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find(L'|', start)) != std::wstring::npos; start = bar + 1) {
        forms.push_back(text.substr(start, bar - start));
    }
    forms.push_back(text.substr(start));
    return forms;
}

std::multiset<std::wstring> PlaceholdersOf(const std::wstring& text) {
    const std::wregex placeholder(L"\\{[0-9]\\}");
    std::multiset<std::wstring> found;
    for (auto it = std::wsregex_iterator(text.begin(), text.end(), placeholder);
         it != std::wsregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

} // namespace

// English is what the program has always said, to the byte; every text is listed once.
TEST(Texts, EnglishTableIsTheProgramsOwnTexts) {
    const std::pair<TextId, const wchar_t*> english[] = {
        {TextId::StandByButton, L"Stand By"},
        {TextId::StandByCaption, L"Stand By"},
        {TextId::StandByMenu, L"Stand By"},
        {TextId::HibernateButton, L"Hibernate"},
        {TextId::HibernateCaption, L"Hibernate"},
        {TextId::HibernateMenu, L"Hibernate"},
        {TextId::LockButton, L"Lock Station"},
        {TextId::LockCaption, L"Lock"},
        {TextId::LockMenu, L"Lock"},
        {TextId::LogOffButton, L"Log Off"},
        {TextId::LogOffCaption, L"Log Off"},
        {TextId::LogOffMenu, L"Log Off"},
        {TextId::ScreensaverButton, L"Screensaver"},
        {TextId::ScreensaverCaption, L"Screenaver"},
        {TextId::ScreensaverMenu, L"Screensaver"},
        {TextId::MonitorOffButton, L"Monitor Off"},
        {TextId::MonitorOffCaption, L"Monitor Off"},
        {TextId::MonitorOffMenu, L"Monitor Off"},
        {TextId::RestartButton, L"Restart"},
        {TextId::RestartCaption, L"Restart"},
        {TextId::RestartMenu, L"Restart"},
        {TextId::ShutDownButton, L"Shut Down"},
        {TextId::ShutDownCaption, L"Shut Down"},
        {TextId::ShutDownMenu, L"Shut Down"},
        {TextId::Mute, L"Mute"},
        {TextId::Unmute, L"Unmute"},
        {TextId::SettingsButton, L"Settings"},
        {TextId::SettingsCaption, L"Settings"},
        {TextId::SettingsMenu, L"Settings"},
        {TextId::HelpPageButton, L"Help Page"},
        {TextId::HelpPageCaption, L"Help Page"},
        {TextId::HelpPageMenu, L"Help Page"},
        {TextId::ExitButton, L"Exit"},
        {TextId::ExitCaption, L"Exit"},
        {TextId::ExitMenu, L"Exit"},
        {TextId::PressAction, L"Press"},
        {TextId::CannotWakeTitle, L"This machine cannot wake itself"},
        {TextId::CannotWakeText, L"Its timers cannot bring it back from sleep, so it stays on. "
                                 L"Wake Up can be switched off in Settings."},
        {TextId::WrongWindows, L"Please run this program under Windows XP, Vista, 7 or 8!"},
        {TextId::InMinutes, L"In {0} minute|In {0} minutes"},
        {TextId::InHours, L"In {0} hour|In {0} hours"},
        {TextId::AtTimeMenu, L"At a time\u2026"},
        {TextId::CancelPending, L"Cancel {0} at {1}"},
        {TextId::AtTimeField, L"Time:"},
        {TextId::PendingHint, L"{0} at {1}"},
        {TextId::PendingCaption, L"at {0}"},
        {TextId::PendingSoonText, L"Click here to cancel it."},
        {TextId::MissedTitle, L"{0} at {1} did not run"},
        {TextId::MissedText, L"The computer was asleep at that time."},
        {TextId::SettingsTitle, L"Settings"},
        {TextId::ForcedActionsTab, L"Forced Actions"},
        {TextId::OtherOptionsTab, L"Other Options"},
        {TextId::ActivePlanTab, L"Active Plan"},
        {TextId::SwitchAction, L"Switch"},
        {TextId::CheckAction, L"Check"},
        {TextId::UncheckAction, L"Uncheck"},
        {TextId::ForceStandBySwitch, L"Stand By"},
        {TextId::ForceHibernateSwitch, L"Hibernate"},
        {TextId::WakeUpSwitch, L"Wake Up"},
        {TextId::ForceLogOffSwitch, L"Log Off"},
        {TextId::ForceRestartSwitch, L"Restart"},
        {TextId::ForceShutDownSwitch, L"Shut Down"},
        {TextId::MinutesUnit, L"mins"},
        {TextId::StandByWakeUpName, L"Stand By: Wake Up"},
        {TextId::HibernateWakeUpName, L"Hibernate: Wake Up"},
        {TextId::StandByWakeUpDelayName, L"Stand By: Wake Up delay"},
        {TextId::HibernateWakeUpDelayName, L"Hibernate: Wake Up delay"},
        {TextId::InvalidInput, L"Invalid input value.  Use escape key to abandon changes"},
        {TextId::OpacitySwitch, L"Opacity"},
        {TextId::AutoRunSwitch, L"Auto Run"},
        {TextId::AutoHideSwitch, L"Auto Hide"},
        {TextId::ShowHintsSwitch, L"Show Hints"},
        {TextId::TrayIconSwitch, L"Tray Icon"},
        {TextId::PercentUnit, L"%"},
        {TextId::OpacityFieldName, L"Opacity (%)"},
        {TextId::PowerSchemeName, L"Power Scheme"},
        {TextId::AcSwitch, L"AC"},
        {TextId::DcSwitch, L"DC"},
        {TextId::TurnOffDisplayRow, L"Turn Off Display"},
        {TextId::TurnOffHardDiskRow, L"Turn Off Hard Disk"},
        {TextId::SystemStandByRow, L"System Stand By"},
        {TextId::SystemHibernateRow, L"System Hibernate"},
        {TextId::ProcessorThrottleRow, L"Processor Throttle"},
        {TextId::DisplayBrightnessRow, L"Display Brightness"},
        {TextId::RowValueName, L"{0}: {1}"},
        {TextId::Never, L"Never"},
        {TextId::AfterMinutes, L"After {0} min|After {0} mins"},
        {TextId::AfterHours, L"After {0} hour|After {0} hours"},
        {TextId::AfterHoursMinutes, L"After {0}h {1}m"},
        {TextId::ProcessorRange, L"{0} - {1}"},
        {TextId::NoBrightness, L"None"},
        {TextId::CannotOpenFile, L"Cannot open file \"{0}\". {1}"},
        {TextId::CannotCreateFile, L"Cannot create file \"{0}\". {1}"},
        {TextId::CannotReadFile, L"Cannot read file \"{0}\". {1}"},
        {TextId::CannotCloseFile, L"Cannot close file \"{0}\". {1}"},
        {TextId::WindowNotCreated, L"The window \"{0}\" could not be created. {1}"},
        {TextId::ControlNotCreated, L"A control could not be created. {0}"},
        {TextId::ShellLinkNotCreated, L"Cannot create the shell link object. {0}"},
        {TextId::SystemError, L"System error {0}."},
    };
    ASSERT_EQ(std::size(english), std::size_t(TextCount));
    const Language& table = LanguageCalled("en");
    EXPECT_EQ(table.WindowsId, 0x0409);
    for (const auto& [id, text] : english) {
        EXPECT_STREQ(OwnText(table, id), text) << int(id);
    }
}

// A table a translator left a gap in, or whose placeholders or forms do not match
// English, would show English, a hole or a wrong number somewhere.
TEST(Texts, EveryLanguageHasEveryTextWithEnglishsPlaceholdersAndItsNumberOfForms) {
    const Language& english = Languages().front();
    ASSERT_EQ(Languages().size(), 11u);
    for (const Language& language : Languages()) {
        SCOPED_TRACE(language.Code);
        for (int id = 0; id < TextCount; ++id) {
            SCOPED_TRACE(id);
            const std::wstring text = OwnText(language, TextId(id));
            EXPECT_FALSE(text.empty());
            const std::vector<std::wstring> englishForms = FormsOf(OwnText(english, TextId(id)));
            const std::vector<std::wstring> forms = FormsOf(text);
            const bool counted = englishForms.size() > 1;
            EXPECT_EQ(forms.size(), counted ? std::size_t(FormCount(language.Plurals)) : 1u);
            for (const std::wstring& form : forms) {
                EXPECT_FALSE(form.empty());
                EXPECT_EQ(PlaceholdersOf(form), PlaceholdersOf(englishForms.front())) << form;
            }
        }
    }
}

TEST(Texts, EachLanguageHasItsOwnWindowsLanguage) {
    std::set<std::uint16_t> ids;
    for (const Language& language : Languages()) {
        EXPECT_TRUE(ids.insert(language.WindowsId).second) << language.Code;
    }
}

TEST(Texts, ChoosesTheTableForTheDisplayLanguage) {
    const std::pair<std::uint16_t, std::string_view> cases[] = {
        {0x0409, "en"},      // English (United States)
        {0x0809, "en"},      // English (United Kingdom)
        {0x0407, "de"},      // German (Germany)
        {0x0C07, "de"},      // German (Austria): the neutral language's table
        {0x0807, "de"},      // German (Switzerland)
        {0x040C, "fr"},      // French (France)
        {0x0C0C, "fr"},      // French (Canada)
        {0x0C0A, "es"},      // Spanish (Spain, modern sort)
        {0x040A, "es"},      // Spanish (Spain, traditional sort)
        {0x080A, "es"},      // Spanish (Mexico)
        {0x0410, "it"},      // Italian
        {0x0416, "pt-BR"},   // Portuguese (Brazil)
        {0x0816, "pt-BR"},   // Portuguese (Portugal): the one Portuguese table
        {0x0415, "pl"},      // Polish
        {0x0419, "ru"},      // Russian
        {0x0418, "ro"},      // Romanian
        {0x0818, "ro"},      // Romanian (Moldova)
        {0x0411, "ja"},      // Japanese
        {0x0804, "zh-Hans"}, // Chinese (PRC)
        {0x1004, "zh-Hans"}, // Chinese (Singapore), simplified too
        {0x0404, "en"},      // Chinese (Taiwan), traditional: no table
        {0x0C04, "en"},      // Chinese (Hong Kong), traditional: no table
        {0x0413, "en"},      // Dutch: no table
        {0x0000, "en"},      // nothing read
    };
    for (const auto& [windowsLanguage, code] : cases) {
        EXPECT_EQ(ChooseLanguage(windowsLanguage).Code, code) << std::hex << windowsLanguage;
    }
}

TEST(Texts, PluralRulesPickTheFormForTheNumber) {
    struct Case {
        PluralRule Rule;
        std::vector<std::pair<std::int64_t, int>> Forms; // number, form
    };
    const Case cases[] = {
        {PluralRule::Single, {{0, 0}, {1, 0}, {25, 0}}},
        {PluralRule::OneOther, {{1, 0}, {0, 1}, {2, 1}, {21, 1}, {-1, 1}}},
        {PluralRule::ZeroOneOther, {{0, 0}, {1, 0}, {2, 1}, {59, 1}}},
        {PluralRule::EastSlavic,
         {{1, 0},
          {21, 0},
          {101, 0},
          {2, 1},
          {4, 1},
          {22, 1},
          {34, 1},
          {5, 2},
          {11, 2},
          {12, 2},
          {14, 2},
          {20, 2},
          {111, 2},
          {0, 2}}},
        {PluralRule::Polish,
         {{1, 0}, {2, 1}, {4, 1}, {22, 1}, {5, 2}, {12, 2}, {14, 2}, {21, 2}, {0, 2}}},
        {PluralRule::Romanian,
         {{1, 0}, {0, 1}, {2, 1}, {19, 1}, {101, 1}, {20, 2}, {59, 2}, {100, 2}}},
    };
    for (const Case& c : cases) {
        for (const auto& [n, form] : c.Forms) {
            EXPECT_EQ(FormFor(c.Rule, n), form) << int(c.Rule) << " n=" << n;
        }
    }
}

TEST(Texts, DurationsReadInTheLanguageInUse) {
    const std::tuple<std::string_view, std::int64_t, std::wstring> cases[] = {
        {"en", 60, L"After 1 min"},         {"en", 7260, L"After 2h 1m"},
        {"de", 600, L"Nach 10 Minuten"},    {"de", 3600, L"Nach 1 Stunde"},
        {"fr", 30, L"Après 0 minute"},      {"ru", 60, L"Через 1 минуту"},
        {"ru", 120, L"Через 2 минуты"},     {"ru", 660, L"Через 11 минут"},
        {"ru", 1260, L"Через 21 минуту"},   {"ru", 5 * 3600, L"Через 5 часов"},
        {"pl", 60, L"Po 1 minucie"},        {"pl", 1320, L"Po 22 minutach"},
        {"ro", 1200, L"După 20 de minute"}, {"ro", 600, L"După 10 minute"},
        {"ja", 5400, L"1 時間 30 分後"},    {"zh-Hans", 0, L"从不"},
    };
    for (const auto& [code, seconds, text] : cases) {
        LanguageInUse inUse(LanguageCalled(code));
        EXPECT_EQ(plans::FormatDuration(seconds), text) << code << " " << seconds;
    }
    EXPECT_EQ(plans::FormatDuration(60), L"After 1 min"); // English again once it ends
}

// The menu of later runs counts in each language's own forms: Romanian puts "de" from 20
// on, Polish and Russian have a form for 2 to 4 and another for 5 and on.
TEST(Texts, LaterRunsReadInEachLanguagesForms) {
    const std::tuple<std::string_view, TextId, std::int64_t, std::wstring> cases[] = {
        {"en", TextId::InMinutes, 15, L"In 15 minutes"},
        {"en", TextId::InHours, 1, L"In 1 hour"},
        {"de", TextId::InHours, 2, L"In 2 Stunden"},
        {"fr", TextId::InHours, 1, L"Dans 1 heure"},
        {"ro", TextId::InMinutes, 15, L"\u00CEn 15 minute"},
        {"ro", TextId::InMinutes, 30, L"\u00CEn 30 de minute"},
        {"ro", TextId::InHours, 1, L"\u00CEn 1 or\u0103"},
        {"pl", TextId::InMinutes, 30, L"Za 30 minut"},
        {"pl", TextId::InHours, 1, L"Za 1 godzin\u0119"},
        {"pl", TextId::InHours, 2, L"Za 2 godziny"},
        {"ru", TextId::InMinutes, 15, L"\u0427\u0435\u0440\u0435\u0437 15 \u043C\u0438\u043D\u0443\u0442"},
        {"ru", TextId::InHours, 2, L"\u0427\u0435\u0440\u0435\u0437 2 \u0447\u0430\u0441\u0430"},
        {"ja", TextId::InHours, 2, L"2 \u6642\u9593\u5F8C"},
    };
    for (const auto& [code, id, n, text] : cases) {
        EXPECT_EQ(Plural(LanguageCalled(code), id, n), text) << code << " " << n;
    }
}

// The tables are UTF-8, shown as wide text: UTF-16 on Windows, UTF-32 here; both are checked.
TEST(Texts, Utf8DecodesToEitherWidth) {
    const std::tuple<std::u8string_view, std::u16string, std::u32string> cases[] = {
        {u8"Stand By", u"Stand By", U"Stand By"},
        {u8"Après, Через, 从不", u"Après, Через, 从不", U"Après, Через, 从不"},
        {u8"\U0001F50B", u"\U0001F50B", U"\U0001F50B"}, // beyond 16 bits: a surrogate pair
        {u8"", u"", U""},
    };
    for (const auto& [utf8, utf16, utf32] : cases) {
        std::u16string narrow;
        std::u32string wide;
        AppendUtf8(utf8, narrow);
        AppendUtf8(utf8, wide);
        EXPECT_EQ(narrow, utf16);
        EXPECT_EQ(wide, utf32);
    }
}

TEST(Texts, Utf8MarksWhatIsNotACharacter) {
    const std::pair<std::u8string, std::u32string> cases[] = {
        {{u8'a', char8_t(0x80), u8'b'}, U"a\uFFFDb"},                  // a lone continuation
        {{char8_t(0xe4), char8_t(0xb8), u8'b'}, U"\uFFFDb"},           // cut short
        {{char8_t(0xe4), char8_t(0xb8)}, U"\uFFFD"},                   // cut short by the end
        {{char8_t(0xc0), char8_t(0xaf)}, U"\uFFFD"},                   // overlong "/"
        {{char8_t(0xed), char8_t(0xa0), char8_t(0x80)}, U"\uFFFD"},    // a surrogate
        {{char8_t(0xf4), char8_t(0x90), char8_t(0x80), char8_t(0x80)}, // past U+10FFFF
         U"\uFFFD"},
    };
    for (const auto& [utf8, expected] : cases) {
        std::u32string decoded;
        AppendUtf8(std::u8string_view(utf8), decoded);
        EXPECT_EQ(decoded, expected) << int(utf8[0]);
    }
}
