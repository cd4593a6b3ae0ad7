#pragma once

#include <cstdint>

#include "art/Image.h"

namespace art {

constexpr int SwitchPictureSize = 22;

// The colours of the switch pictures, 0xAARRGGBB. Our own look needs no frame:
// the light square stands out from the window; a high-contrast one frames it
// in the text colour, since its square is the window's own colour.
struct SwitchPalette {
    std::uint32_t Square = 0xFFF0F0F0;
    std::uint32_t Check = 0xFF666666;
    std::uint32_t Frame = Square;
};

// The "off" picture of an option switch: a plain square, drawn at the size.
Image DrawNoPicture(int size = SwitchPictureSize, const SwitchPalette& palette = {});
// The "on" picture: the same square with a check mark.
Image DrawYesPicture(int size = SwitchPictureSize, const SwitchPalette& palette = {});

} // namespace art
