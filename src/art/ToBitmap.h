#pragma once

#include <cstdint>

#include "art/Image.h"
#include "base/Color.h"
#include "toolkit/Bitmap.h"

namespace art {

// The picture as a toolkit bitmap; opaque pictures only, alpha is dropped.
toolkit::Bitmap ToBitmap(const Image& picture);
// A toolkit colour as an opaque picture colour, 0xAARRGGBB.
constexpr std::uint32_t ArgbOf(Color color) {
    return 0xFF000000 | std::uint32_t(RedOf(color)) << 16 | std::uint32_t(GreenOf(color)) << 8 |
           BlueOf(color);
}

} // namespace art
