#pragma once

#include <string>
#include <string_view>

namespace texts {

// Appends the UTF-8 text to out: in UTF-16 where a unit is 16 bits (wchar_t on Windows), one
// unit per character where it is 32. What is not a well-formed character becomes U+FFFD, so
// a damaged table shows a mark rather than a misread text.
template <class Unit> void AppendUtf8(std::u8string_view text, std::basic_string<Unit>& out) {
    constexpr char32_t Replacement = 0xfffd;
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000}; // by the bytes that follow the lead
    std::size_t at = 0;
    while (at < text.size()) {
        const char8_t lead = text[at++];
        const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        char32_t c = lead & (0x7f >> following);
        bool wellFormed = following > 0 || lead < 0x80;
        for (int i = 0; i < following && wellFormed; ++i) {
            wellFormed = at < text.size() && (text[at] & 0xc0) == 0x80;
            if (wellFormed) {
                c = c << 6 | (text[at++] & 0x3f);
            }
        }
        // Overlong forms, surrogates and what lies past U+10FFFF are not characters either.
        if (!wellFormed || c < Least[following] || (c >= 0xd800 && c < 0xe000) || c > 0x10ffff) {
            c = Replacement;
        }
        if (sizeof(Unit) == 2 && c >= 0x10000) {
            out += Unit(0xd800 + ((c - 0x10000) >> 10));
            out += Unit(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            out += Unit(c);
        }
    }
}

} // namespace texts
