// The console output decoder on any bytes cut into any chunks, in the shapes
// of code pages 1252 (single byte), 932 (lead and trail byte) and 65001
// (UTF-8): however the reads split the stream, the text is the one decoded
// from the whole stream at once.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzText.h"
#include "system/ChunkDecoder.h"

namespace {

constexpr wchar_t Replacement = 0xFFFD;

bool IsShiftJisLead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Stand-ins for the system's conversions that show a character cut in two:
// a lead byte without its trail, or a UTF-8 sequence cut short, gives U+FFFD.
std::wstring DecodeSingleByte(std::string_view bytes) {
    return std::wstring(bytes.begin(), bytes.end());
}

std::wstring DecodeShiftJis(std::string_view bytes) {
    std::wstring text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (!IsShiftJisLead(byte)) {
            text += wchar_t(byte);
        } else if (at + 1 < bytes.size()) {
            text += wchar_t(0x10000 + (byte << 8) + static_cast<unsigned char>(bytes[++at]));
        } else {
            text += Replacement;
        }
    }
    return text;
}

std::wstring DecodeUtf8(std::string_view bytes) {
    std::wstring text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t i = 1;
        for (; i < length && at + i < bytes.size(); ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80) {
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (lead >= 0x80 && (length == 1 || i < length)) {
            text += Replacement;
            at += i;
        } else {
            text += wchar_t(c);
            at += length;
        }
    }
    return text;
}

sys::ChunkDecoder MakeDecoder(int codePage) {
    switch (codePage) {
    case 932:
        return sys::ChunkDecoder(sys::CharacterForm::DoubleByte, IsShiftJisLead, DecodeShiftJis);
    case 65001:
        return sys::ChunkDecoder(sys::CharacterForm::Utf8, nullptr, DecodeUtf8);
    default:
        return sys::ChunkDecoder(sys::CharacterForm::SingleByte, nullptr, DecodeSingleByte);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int codePage = input.PickValueInArray({1252, 932, 65001});
    std::vector<std::size_t> cuts;
    const std::size_t cutCount = input.ConsumeIntegralInRange<std::size_t>(0, 16);
    for (std::size_t i = 0; i < cutCount; ++i) {
        cuts.push_back(input.ConsumeIntegralInRange<std::size_t>(0, 300));
    }
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    sys::ChunkDecoder chunked = MakeDecoder(codePage);
    std::size_t at = 0;
    for (const std::size_t cut : cuts) {
        const std::size_t length = std::min(cut, bytes.size() - at);
        chunked.Append(std::string_view(bytes).substr(at, length));
        at += length;
    }
    chunked.Append(std::string_view(bytes).substr(at));
    const std::wstring text = chunked.Finish();

    // A zero byte ends its chunk, so only streams without one decode alike
    // however they are cut.
    if (bytes.find('\0') == std::string::npos) {
        sys::ChunkDecoder whole = MakeDecoder(codePage);
        whole.Append(bytes);
        FUZZ_REQUIRE(text == whole.Finish());
    }
    return 0;
}
