#include "settings/WakeDelayText.h"

#include <algorithm>

namespace settings {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Reads up to two digit positions from `at`, each position consumed digit or not.
int ReadTwoPositions(const std::wstring& text, std::size_t& at) {
    int value = 0;
    for (int position = 0; position < 2; ++position, ++at) {
        if (at < text.size() && IsDigit(text[at])) {
            value = value * 10 + (text[at] - L'0');
        }
    }
    return value;
}

std::wstring TwoDigits(int value) {
    return std::wstring{wchar_t(L'0' + value / 10), wchar_t(L'0' + value % 10)};
}

} // namespace

std::int32_t ParseWakeDelay(const std::wstring& text) {
    std::size_t at = 0;
    const int hours = ReadTwoPositions(text, at);
    if (at < text.size() && !IsDigit(text[at])) {
        ++at; // the separator
    }
    const int minutes = ReadTwoPositions(text, at);
    return hours * 3600 + minutes * 60;
}

std::wstring FormatWakeDelay(std::int32_t seconds, wchar_t separator) {
    const std::int32_t shown = std::clamp<std::int32_t>(seconds, 0, LongestShownWakeDelay);
    const int hours = shown / 3600;
    const int minutes = (shown - hours * 3600) / 60;
    return TwoDigits(hours) + separator + TwoDigits(minutes);
}

} // namespace settings
