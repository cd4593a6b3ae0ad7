#pragma once

#include <cstdint>
#include <string>

namespace settings {

// The largest delay a wake-up field can show: 99 hours 59 minutes, in seconds.
inline constexpr std::int32_t LongestShownWakeDelay = 99 * 3600 + 59 * 60;

// A wake-up field's text ("hh:mm", digits possibly blank) to seconds. Two hour
// positions, one separator position (skipped only when it is not a digit), two
// minute positions; a position without a digit counts nothing, minutes are not
// limited to 59. "01:30" gives 5400, "01.30" and "0130" too, " 1:3 " gives 3780.
std::int32_t ParseWakeDelay(const std::wstring& text);

// Seconds to a wake-up field's text "hh:mm", with the given separator between
// hours and minutes (the system's time separator), leftover seconds dropped. A delay
// the field cannot show (negative, or 100 hours and more, from a damaged file
// or typed as 99:99) is shown clamped into 00:00 to 99:59, so that what is
// shown always reads back as what will be stored.
std::wstring FormatWakeDelay(std::int32_t seconds, wchar_t separator);

} // namespace settings
