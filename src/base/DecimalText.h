#pragma once

#include <cstdint>
#include <iterator>
#include <string>

// An integer in decimal digits, a minus sign before a negative one: what std::to_wstring
// writes, without the formatted-print engine that it links into the exe.
inline std::wstring DecimalText(std::int64_t value) {
    wchar_t text[20]; // the longest is the smallest value: a sign and 19 digits
    wchar_t* first = std::end(text);
    // The magnitude as unsigned, where the smallest value's has room too.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    do {
        *--first = wchar_t(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        *--first = L'-';
    }
    return std::wstring(first, std::end(text));
}
