#include "settings/OpacityRule.h"

#include <algorithm>

namespace settings {

Opacity ClampOpacity(Settings& settings) {
    settings.OpacityPercent = std::clamp<std::uint8_t>(settings.OpacityPercent, 1, 100);
    return {settings.OpacityPercent != 100 && settings.OpacityEnabled,
            std::uint8_t(unsigned(settings.OpacityPercent) * 255 / 100)};
}

std::uint8_t ParseOpacityPercent(const std::wstring& text) {
    // A sign is taken: the field allows only digits to be typed, not to be pasted.
    const bool negative = !text.empty() && text[0] == L'-';
    const std::size_t digits = !text.empty() && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
    if (digits == text.size() || !std::all_of(text.begin() + digits, text.end(),
                                              [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return Settings{}.OpacityPercent;
    }
    // Held within 0 to 101 as it is read, so that no length of digits overflows.
    int percent = 0;
    for (auto it = text.begin() + digits; it != text.end(); ++it) {
        percent = std::min(percent * 10 + (*it - L'0'), 101);
    }
    return std::uint8_t(negative ? 1 : std::clamp(percent, 1, 100));
}

} // namespace settings
