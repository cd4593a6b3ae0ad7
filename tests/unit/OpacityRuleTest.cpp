#include <gtest/gtest.h>

#include "settings/OpacityRule.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace settings;

namespace {

TEST(OpacityRule, ClampsStoresBackAndGivesTheWindowsBlending) {
    struct Case {
        std::uint8_t percent;
        bool enabled;
        std::uint8_t storedPercent;
        bool blend;
        std::uint8_t alpha;
    };
    const Case cases[] = {
        {0, true, 1, true, 2},        {1, true, 1, true, 2},        {50, true, 50, true, 127},
        {90, true, 90, true, 229},    {99, true, 99, true, 252},    {100, true, 100, false, 255},
        {150, true, 100, false, 255}, {200, true, 100, false, 255}, {50, false, 50, false, 127},
        {0, false, 1, false, 2},
    };
    toolkit::HeadlessPlatform platform;
    toolkit::Application application(platform);
    auto& window = application.CreateForm<toolkit::Form>();
    for (const Case& c : cases) {
        Settings settings;
        settings.OpacityPercent = c.percent;
        settings.OpacityEnabled = c.enabled;
        const Opacity opacity = ClampOpacity(settings);
        window.SetAlphaBlend(opacity.Blend, opacity.Alpha);
        EXPECT_EQ(settings.OpacityPercent, c.storedPercent) << int(c.percent);
        const auto& record = platform.Window(window.Handle());
        EXPECT_EQ(record.AlphaBlend, c.blend) << int(c.percent) << " " << c.enabled;
        EXPECT_EQ(record.AlphaBlendValue, c.alpha) << int(c.percent);
    }
}

TEST(OpacityRule, ParsesTheTypedPercentOrFallsBackToTheDefault) {
    struct Case {
        const wchar_t* text;
        std::uint8_t percent;
    };
    const Case cases[] = {
        {L"50", 50},
        {L"100", 100},
        {L"007", 7},
        {L"0", 1},
        {L"999", 100},
        {L"", 90},
        {L"1000", 100},
        {L"5a", 90},
        {L" 50", 90},
        {L"50 ", 90},
        // Signed, as a paste may bring it into the digits-only field.
        {L"-5", 1},
        {L"+50", 50},
        {L"-0", 1},
        {L"+", 90},
        {L"-", 90},
        {L"--5", 90},
        {L"5-", 90},
        {L"+-5", 90},
        {L"-99999999999", 1},
        {L"99999999999999999999", 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseOpacityPercent(c.text), c.percent) << testing::PrintToString(c.text);
    }
}

} // namespace
