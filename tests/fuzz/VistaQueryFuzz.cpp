// The Vista-style query parser on any text: all seven slots are filled with a
// value text, whatever the output holds.
#include "FuzzText.h"
#include "plans/QueryParsing.h"

using namespace plans;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ValueTexts ac;
    ValueTexts dc;
    ParseVistaQuery(SplitLines(TextOf(data, size)), ac, dc);
    for (std::size_t slot = 0; slot < ac.size(); ++slot) {
        FUZZ_REQUIRE(!ac[slot].empty() && !dc[slot].empty());
    }
    return 0;
}
