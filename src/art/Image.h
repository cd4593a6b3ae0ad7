#pragma once

#include <cstdint>
#include <vector>

namespace art {

// A straight-alpha RGBA picture, rows top to bottom.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0xAARRGGBB

    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0)
        : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}
    std::uint32_t& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};

} // namespace art
