#pragma once

#include <cstdint>
#include <vector>

namespace toolkit {

// A small picture with an alpha channel, for the notification area: straight
// alpha 0xAARRGGBB pixels, rows top to bottom.
struct Icon {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    bool operator==(const Icon&) const = default;
};

} // namespace toolkit
