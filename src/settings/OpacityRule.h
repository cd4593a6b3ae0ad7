#pragma once

#include <cstdint>
#include <string>

#include "settings/Settings.h"

namespace settings {

// A window's alpha blending as the options ask for it.
struct Opacity {
    bool Blend = false;
    std::uint8_t Alpha = 255; // 0 transparent to 255 opaque
    bool operator==(const Opacity&) const = default;
};

// Clamps OpacityPercent into 1..100 (storing it back) and gives the blending:
// on unless the percent is 100 or opacity is switched off, value percent x 255 / 100.
Opacity ClampOpacity(Settings& settings);

// The opacity field's text, a decimal integer with an optional sign, as a
// percentage held within 1 to 100; a text that is not one gives the default.
std::uint8_t ParseOpacityPercent(const std::wstring& text);

} // namespace settings
