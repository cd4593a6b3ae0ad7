#pragma once

#include <cstdint>

namespace sys {

// A point in time in 100-nanosecond units since 1 January 1601, as the system
// counts it; local or UTC as each use says.
using FileTime = std::uint64_t;

constexpr FileTime FileTimeTicksPerMillisecond = 10'000;
constexpr FileTime FileTimeTicksPerSecond = 10'000'000;

// Days from 1 March of year 0 to a date of the proleptic Gregorian calendar;
// counting from March puts each leap day at the end of its year.
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return std::int64_t(era) * 146097 + dayOfEra;
}

// The file time of a calendar date and time of day.
constexpr FileTime FileTimeFromCalendar(int year, int month, int day, int hour, int minute,
                                        int second, int millisecond) {
    const std::int64_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1601, 1, 1);
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return FileTime(seconds) * FileTimeTicksPerSecond +
           FileTime(millisecond) * FileTimeTicksPerMillisecond;
}

} // namespace sys
