#include "settings/OpacityRule.h"

#include <algorithm>

void ApplyOpacity(TSettings& Settings, toolkit::Form& window) {
    Settings.OpacityPercent = std::clamp<std::uint8_t>(Settings.OpacityPercent, 1, 100);
    window.SetAlphaBlendValue(std::uint8_t(unsigned(Settings.OpacityPercent) * 255 / 100));
    window.SetAlphaBlend(Settings.OpacityPercent != 100 && Settings.OpacityEnabled);
}
