#include <gtest/gtest.h>

#include "settings/SettingsCodec.h"

namespace {

TEST(SettingsCodec, DefaultsGiveTheKnownTwentyOneBytes) {
    const SettingsBytes expected{0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x5A, 1, 1};
    EXPECT_EQ(EncodeSettings(TSettings{}), expected);
}

TEST(SettingsCodec, EachFieldSitsAtItsFileOffset) {
    // One field at a time switched away from its default shows exactly which bytes it owns.
    struct Case {
        const char* field;
        void (*change)(TSettings&);
        std::size_t offset;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"WakeFromStandBy", [](TSettings& s) { s.WakeFromStandBy = true; }, 0, 1},
        {"WakeFromHibernate", [](TSettings& s) { s.WakeFromHibernate = true; }, 1, 1},
        {"ForceLogOff", [](TSettings& s) { s.ForceLogOff = true; }, 2, 1},
        {"ForceRestart", [](TSettings& s) { s.ForceRestart = true; }, 3, 1},
        {"ForceShutDown", [](TSettings& s) { s.ForceShutDown = true; }, 4, 1},
        {"AutoRun", [](TSettings& s) { s.AutoRun = false; }, 5, 0},
        {"AutoHide", [](TSettings& s) { s.AutoHide = false; }, 6, 0},
        {"ShowHints", [](TSettings& s) { s.ShowHints = false; }, 7, 0},
        {"StandByWakeDelay", [](TSettings& s) { s.StandByWakeDelay = 7; }, 8, 7},
        {"HibernateWakeDelay", [](TSettings& s) { s.HibernateWakeDelay = 9; }, 12, 9},
        {"ForceStandBy", [](TSettings& s) { s.ForceStandBy = true; }, 16, 1},
        {"ForceHibernate", [](TSettings& s) { s.ForceHibernate = true; }, 17, 1},
        {"OpacityPercent", [](TSettings& s) { s.OpacityPercent = 42; }, 18, 42},
        {"ShowTrayIcon", [](TSettings& s) { s.ShowTrayIcon = false; }, 19, 0},
        {"OpacityEnabled", [](TSettings& s) { s.OpacityEnabled = false; }, 20, 0},
    };
    const SettingsBytes defaults = EncodeSettings(TSettings{});
    for (const Case& c : cases) {
        TSettings settings;
        c.change(settings);
        SettingsBytes expected = defaults;
        expected[c.offset] = c.value;
        const SettingsBytes encoded = EncodeSettings(settings);
        EXPECT_EQ(encoded, expected) << c.field;
        EXPECT_EQ(DecodeSettings(encoded), settings) << c.field;
    }
}

TEST(SettingsCodec, DelaysAreSignedLittleEndian) {
    TSettings settings;
    settings.StandByWakeDelay = 5400; // 1 h 30 min
    settings.HibernateWakeDelay = -2;
    const SettingsBytes bytes = EncodeSettings(settings);
    EXPECT_EQ((std::array{bytes[8], bytes[9], bytes[10], bytes[11]}),
              (std::array<std::uint8_t, 4>{0x18, 0x15, 0x00, 0x00}));
    EXPECT_EQ((std::array{bytes[12], bytes[13], bytes[14], bytes[15]}),
              (std::array<std::uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(DecodeSettings(bytes), settings);
}

TEST(SettingsCodec, DamagedFlagBytesReadAsTrueAndAreStoredAsOne) {
    SettingsBytes bytes = EncodeSettings(TSettings{});
    bytes[0] = 0x02; // a switch flipping the lowest bit could never clear this
    bytes[20] = 0xFF;
    const TSettings settings = DecodeSettings(bytes);
    EXPECT_TRUE(settings.WakeFromStandBy);
    EXPECT_TRUE(settings.OpacityEnabled);
    const SettingsBytes saved = EncodeSettings(settings);
    EXPECT_EQ(saved[0], 1);
    EXPECT_EQ(saved[20], 1);
}

} // namespace
