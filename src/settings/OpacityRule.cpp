#include "settings/OpacityRule.h"

#include <algorithm>

namespace settings {

Opacity ClampOpacity(Settings& settings) {
    settings.OpacityPercent = std::clamp<std::uint8_t>(settings.OpacityPercent, 1, 100);
    return {settings.OpacityPercent != 100 && settings.OpacityEnabled,
            std::uint8_t(unsigned(settings.OpacityPercent) * 255 / 100)};
}

std::uint8_t ParseOpacityPercent(const std::wstring& text) {
    // Three digits at most, so the number always fits before it is clamped.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return Settings{}.OpacityPercent;
    }
    int percent = 0;
    for (wchar_t digit : text) {
        percent = percent * 10 + (digit - L'0');
    }
    return std::uint8_t(std::clamp(percent, 1, 100));
}

} // namespace settings
