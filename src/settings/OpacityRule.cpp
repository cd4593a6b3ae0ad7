#include "settings/OpacityRule.h"

#include <algorithm>

Opacity ClampOpacity(Settings& settings) {
    settings.OpacityPercent = std::clamp<std::uint8_t>(settings.OpacityPercent, 1, 100);
    return {settings.OpacityPercent != 100 && settings.OpacityEnabled,
            std::uint8_t(unsigned(settings.OpacityPercent) * 255 / 100)};
}
