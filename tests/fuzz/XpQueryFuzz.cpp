// The XP-style query parser on any text: slots 0 to 4 only, each value taken
// from its own line.
#include "FuzzText.h"
#include "plans/QueryParsing.h"

using namespace plans;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const OutputLines lines = SplitLines(TextOf(data, size));
    ValueTexts ac{L"", L"", L"", L"", L"", L"keep", L"keep"};
    ValueTexts dc = ac;
    ParseXpQuery(lines, ac, dc);
    FUZZ_REQUIRE(ac[MaximumProcessorSlot] == L"keep" && dc[BrightnessSlot] == L"keep");
    for (std::size_t slot = 0; slot < MaximumProcessorSlot; ++slot) {
        bool found = ac[slot].empty();
        for (const std::wstring& line : lines) {
            found = found || line.ends_with(ac[slot]);
        }
        FUZZ_REQUIRE(found);
    }
    return 0;
}
