// The wake-up delay text both ways: any text parses to a delay the field can
// hold, and any delay is shown as "hh:mm" that reads back as the delay,
// clamped into what the field can show and cut to whole minutes.
#include <algorithm>
#include <cstring>

#include "FuzzText.h"
#include "settings/WakeDelayText.h"

using namespace settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int32_t parsed = ParseWakeDelay(TextOf(data, size));
    FUZZ_REQUIRE(parsed >= 0 && parsed <= 99 * 3600 + 99 * 60 && parsed % 60 == 0);
    FUZZ_REQUIRE(ParseWakeDelay(FormatWakeDelay(parsed, L':')) ==
                 std::min(parsed, LongestShownWakeDelay));

    if (size >= sizeof(std::int32_t)) {
        std::int32_t seconds = 0;
        std::memcpy(&seconds, data, sizeof(seconds));
        const std::wstring shown = FormatWakeDelay(seconds, L':');
        FUZZ_REQUIRE(shown.size() == 5 && shown[2] == L':');
        const std::int32_t clamped = std::clamp(seconds, 0, LongestShownWakeDelay);
        FUZZ_REQUIRE(ParseWakeDelay(shown) == clamped / 60 * 60);
        FUZZ_REQUIRE(FormatWakeDelay(ParseWakeDelay(shown), L':') == shown);
    }
    return 0;
}
