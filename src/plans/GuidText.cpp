/*
 * Converts GUIDs to text and back, field by field. Both directions share one layout, with hyphens
 * at offsets 8, 13, 18 and 23, and parsing checks the whole shape before it reads a digit.
 */
#include "plans/GuidText.h"

#include "plans/GuidToken.h"

namespace plans {

namespace {

constexpr wchar_t HexDigits[] = L"0123456789abcdef";

// Writes the highest digit first and keeps leading zeros: 0x1a in 4 digits gives 001a.
void AppendHex(std::wstring& text, std::uint64_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        text += HexDigits[(value >> shift) & 0xF];
    }
}

// The value of the hex digits text[at, at + digits).
std::uint64_t ReadHex(const std::wstring& text, std::size_t at, int digits) {
    std::uint64_t value = 0;
    for (int i = 0; i < digits; ++i) {
        const wchar_t c = text[at + i];
        // Setting bit 0x20 folds A-F to a-f. The caller must pass hex digits only, since nothing
        // else is rejected here.
        const unsigned digit = c <= L'9' ? c - L'0' : (c | 0x20) - L'a' + 10;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

std::wstring GuidText(const sys::Guid& guid) {
    std::wstring text;
    AppendHex(text, guid.Data1, 8);
    text += L'-';
    AppendHex(text, guid.Data2, 4);
    text += L'-';
    AppendHex(text, guid.Data3, 4);
    text += L'-';
    for (int i = 0; i < 8; ++i) {
        if (i == 2) {
            text += L'-';
        }
        AppendHex(text, guid.Data4[i], 2);
    }
    return text;
}

std::optional<sys::Guid> ParseGuidText(const std::wstring& text) {
    if (text.size() != GuidTokenLength || FindGuidToken(text) != 0) {
        return std::nullopt;
    }
    sys::Guid guid;
    guid.Data1 = std::uint32_t(ReadHex(text, 0, 8));
    guid.Data2 = std::uint16_t(ReadHex(text, 9, 4));
    guid.Data3 = std::uint16_t(ReadHex(text, 14, 4));
    for (int i = 0; i < 8; ++i) {
        // The hyphen at 23 moves the last six bytes on by one: byte 1 is read at 21, byte 2 at 24.
        guid.Data4[i] = std::uint8_t(ReadHex(text, i < 2 ? 19 + 2 * i : 20 + 2 * i, 2));
    }
    return guid;
}

} // namespace plans
