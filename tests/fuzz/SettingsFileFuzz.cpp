// The settings file loader on any bytes: a file of the right size reads back
// as it is stored, any other leaves the defaults, and nothing it holds breaks
// the rules applied to it after loading.
#include <cstdint>
#include <vector>

#include "FuzzText.h"
#include "settings/OpacityRule.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsFile.h"
#include "settings/WakeDelayText.h"
#include "system/fake/FakeFileSystem.h"

using namespace settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring folder = L"C:\\Settings\\";
    sys::FakeFileSystem files;
    files.Directories.insert(L"C:\\Settings");
    files.Files[SettingsFilePath(folder)] = std::vector<std::uint8_t>(data, data + size);

    Settings settings;
    LoadSettings(files, folder, settings);
    if (size != SettingsFileSize) {
        FUZZ_REQUIRE(settings == Settings{});
        return 0;
    }
    const SettingsBytes stored = EncodeSettings(settings);
    for (std::size_t i = 0; i < SettingsFileSize; ++i) {
        const bool flag = !(i >= 8 && i < 16) && i != 18;
        FUZZ_REQUIRE(stored[i] == (flag ? std::uint8_t(data[i] != 0) : data[i]));
    }

    // What the program does with the values next must hold for any of them.
    FormatWakeDelay(settings.StandByWakeDelay, L':');
    FormatWakeDelay(settings.HibernateWakeDelay, L':');
    const Opacity opacity = ClampOpacity(settings);
    FUZZ_REQUIRE(settings.OpacityPercent >= 1 && settings.OpacityPercent <= 100);
    FUZZ_REQUIRE(opacity.Blend == (settings.OpacityEnabled && settings.OpacityPercent < 100));
    FUZZ_REQUIRE(opacity.Alpha == settings.OpacityPercent * 255 / 100);

    SaveSettings(files, folder, settings);
    Settings reloaded;
    LoadSettings(files, folder, reloaded);
    FUZZ_REQUIRE(reloaded == settings);
    return 0;
}
