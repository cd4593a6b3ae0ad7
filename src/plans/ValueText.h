#pragma once

#include <cstdint>
#include <string>

namespace plans {

// A timeout in seconds as shown in the language in use: "Never", "After 1 min",
// "After 1h 30m" ...
std::wstring FormatDuration(std::int64_t seconds);

// The first character unchanged, the next 100 with A to Z lowered,
// the rest dropped: "ABC DEF" gives "Abc def".
std::wstring CapitalizeValue(const std::wstring& text);

// The last 16 characters as hexadecimal digits (others count 0 in
// their places), wrapping to a signed 64-bit value.
std::int64_t HexTextToInt(const std::wstring& text);

} // namespace plans
