/*
 * Pins the 21-byte form of the settings: which byte belongs to which field, how the delays are
 * laid out, and how odd flag values are read. Settings are encoded and compared with literal
 * bytes, then mostly decoded again and compared with the start. Literal bytes matter because a
 * round trip alone would still pass if encoder and decoder moved a field together.
 */
#include <gtest/gtest.h>

#include "settings/SettingsCodec.h"

using namespace settings;

namespace {

TEST(SettingsCodec, DefaultsGiveTheKnownTwentyOneBytes) {
    // The ones at 5 to 7 and at 19 and 20 are the flags that default to on; 0x5A at 18 is an
    // opacity of 90 percent. Delays of 0 fill bytes 8 to 15.
    const SettingsBytes expected{0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x5A, 1, 1};
    EXPECT_EQ(EncodeSettings(Settings{}), expected);
}

TEST(SettingsCodec, EachFieldSitsAtItsFileOffset) {
    // One field at a time switched away from its default shows exactly which bytes it owns.
    struct Case {
        const char* field;
        void (*change)(Settings&);
        std::size_t offset;
        std::uint8_t value;
    };
    // The delays take four bytes, but 7 and 9 fit in the lowest, so one changed byte is enough for
    // these rows too.
    const Case cases[] = {
        {"WakeFromStandBy", [](Settings& s) { s.WakeFromStandBy = true; }, 0, 1},
        {"WakeFromHibernate", [](Settings& s) { s.WakeFromHibernate = true; }, 1, 1},
        {"ForceLogOff", [](Settings& s) { s.ForceLogOff = true; }, 2, 1},
        {"ForceRestart", [](Settings& s) { s.ForceRestart = true; }, 3, 1},
        {"ForceShutDown", [](Settings& s) { s.ForceShutDown = true; }, 4, 1},
        {"AutoRun", [](Settings& s) { s.AutoRun = false; }, 5, 0},
        {"AutoHide", [](Settings& s) { s.AutoHide = false; }, 6, 0},
        {"ShowHints", [](Settings& s) { s.ShowHints = false; }, 7, 0},
        {"StandByWakeDelay", [](Settings& s) { s.StandByWakeDelay = 7; }, 8, 7},
        {"HibernateWakeDelay", [](Settings& s) { s.HibernateWakeDelay = 9; }, 12, 9},
        {"ForceStandBy", [](Settings& s) { s.ForceStandBy = true; }, 16, 1},
        {"ForceHibernate", [](Settings& s) { s.ForceHibernate = true; }, 17, 1},
        {"OpacityPercent", [](Settings& s) { s.OpacityPercent = 42; }, 18, 42},
        {"ShowTrayIcon", [](Settings& s) { s.ShowTrayIcon = false; }, 19, 0},
        {"OpacityEnabled", [](Settings& s) { s.OpacityEnabled = false; }, 20, 0},
    };
    const SettingsBytes defaults = EncodeSettings(Settings{});
    for (const Case& c : cases) {
        Settings settings;
        c.change(settings);
        SettingsBytes expected = defaults;
        expected[c.offset] = c.value;
        const SettingsBytes encoded = EncodeSettings(settings);
        // Compares the whole array, so a field that also touched a neighbour's byte is caught.
        EXPECT_EQ(encoded, expected) << c.field;
        EXPECT_EQ(DecodeSettings(encoded), settings) << c.field;
    }
}

TEST(SettingsCodec, DelaysAreSignedLittleEndian) {
    Settings settings;
    settings.StandByWakeDelay = 5400; // 1 h 30 min
    settings.HibernateWakeDelay = -2;
    const SettingsBytes bytes = EncodeSettings(settings);
    // 5400 is 0x1518, stored lowest byte first as 18 15 00 00. -2 is 0xFFFFFFFE in two's
    // complement, so its FE comes first, and decoding must bring the sign back.
    EXPECT_EQ((std::array{bytes[8], bytes[9], bytes[10], bytes[11]}),
              (std::array<std::uint8_t, 4>{0x18, 0x15, 0x00, 0x00}));
    EXPECT_EQ((std::array{bytes[12], bytes[13], bytes[14], bytes[15]}),
              (std::array<std::uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(DecodeSettings(bytes), settings);
}

TEST(SettingsCodec, DamagedFlagBytesReadAsTrueAndAreStoredAsOne) {
    SettingsBytes bytes = EncodeSettings(Settings{});
    bytes[0] = 0x02; // a switch flipping the lowest bit could never clear this
    bytes[20] = 0xFF;
    const Settings settings = DecodeSettings(bytes);
    EXPECT_TRUE(settings.WakeFromStandBy);
    EXPECT_TRUE(settings.OpacityEnabled);
    // Encoding writes flags from their bool value, not from the bytes read, so 0x02 and 0xFF both
    // come out as 1 after one load and save.
    const SettingsBytes saved = EncodeSettings(settings);
    EXPECT_EQ(saved[0], 1);
    EXPECT_EQ(saved[20], 1);
}

} // namespace
