// The scheme list parser on any text: every scheme it finds has a GUID that
// may go into a command and a name that ends before its first ")".
#include "FuzzText.h"
#include "plans/SchemeLines.h"
#include "plans/SplitLines.h"

using namespace plans;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::wstring& line : SplitLines(TextOf(data, size))) {
        const std::optional<PowerScheme> scheme = ReadVistaSchemeLine(line);
        if (scheme) {
            FUZZ_REQUIRE(IsGuidShaped(scheme->GuidText));
            FUZZ_REQUIRE(scheme->Name.find(L')') == std::wstring::npos);
            FUZZ_REQUIRE(line.find(scheme->GuidText.substr(0, 36) + L"  (" + scheme->Name) !=
                         std::wstring::npos);
        }
    }
    return 0;
}
