// Starts of the whole program over settings files of every damaged shape: the
// program always comes up, with the defaults unless the file has the one
// valid size, and then with the stored values as the opacity rule leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/Program.h"
#include "settings/SettingsCodec.h"
#include "system/fake/FakeSystem.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace app;
using namespace session;
using namespace settingswindow;
using namespace power;
using namespace plans;
using namespace settings;
using namespace controls;

namespace {

const std::wstring Documents = L"C:\\Users\\ana\\Documents";
const std::wstring Folder = Documents + L"\\Brenholt\\Orvalis";
const std::wstring File = Folder + L"\\power.ini";

struct Started {
    Settings Loaded;
    bool Blend = false;
    std::uint8_t Alpha = 0;
};

Started StartWith(const std::vector<std::uint8_t>& file) {
    sys::FakeSystem fakes;
    fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
    fakes.Folders.Folders[sys::UserFolder::Startup] = L"C:\\Users\\ana\\Startup";
    fakes.Files.Directories = {Documents, Documents + L"\\Brenholt", Folder};
    fakes.Files.Files[File] = file;
    sys::System system = fakes.View();
    toolkit::HeadlessPlatform platform;
    Program program(platform, system);
    Started started;
    EXPECT_TRUE(program.Start());
    if (program.Toolbar == nullptr) {
        ADD_FAILURE() << "no toolbar";
        return started;
    }
    EXPECT_TRUE(platform.ErrorBoxes().empty());
    started.Loaded = program.Session.Options;
    const auto& toolbar = platform.Window(program.Toolbar->Handle());
    started.Blend = toolbar.AlphaBlend;
    started.Alpha = toolbar.AlphaBlendValue;
    program.End();
    return started;
}

TEST(DamagedSettingsFile, EveryOtherSizeStartsWithTheDefaults) {
    for (std::size_t size = 0; size <= 64; ++size) {
        if (size == SettingsFileSize) {
            continue;
        }
        const Started started = StartWith(std::vector<std::uint8_t>(size, 0xA5));
        EXPECT_EQ(started.Loaded, Settings{}) << size << " bytes";
        EXPECT_TRUE(started.Blend) << size << " bytes";
        EXPECT_EQ(started.Alpha, 90 * 255 / 100) << size << " bytes";
    }
}

TEST(DamagedSettingsFile, RandomContentsStartWithTheStoredValuesAsTheRulesLeaveThem) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        SettingsBytes bytes;
        for (std::uint8_t& b : bytes) {
            b = std::uint8_t(byte(random));
        }
        Settings expected = DecodeSettings(bytes);
        expected.OpacityPercent = std::clamp<std::uint8_t>(expected.OpacityPercent, 1, 100);
        const bool blend = expected.OpacityEnabled && expected.OpacityPercent < 100;

        const Started started = StartWith({bytes.begin(), bytes.end()});
        EXPECT_EQ(started.Loaded, expected) << "round " << round;
        EXPECT_EQ(started.Blend, blend) << "round " << round;
        if (blend) {
            EXPECT_EQ(started.Alpha, expected.OpacityPercent * 255 / 100) << "round " << round;
        }
    }
}

} // namespace
