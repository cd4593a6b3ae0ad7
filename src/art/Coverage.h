#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "art/Image.h"
#include "art/Shapes.h"

namespace art {

// How much of each pixel a shape covers, 0 to 1.
struct Coverage {
    int Width = 0;
    int Height = 0;
    std::vector<double> Values;

    double At(int x, int y) const { return Values[std::size_t(y) * Width + x]; }
};

// Samples the shape 4 x 4 times in each pixel, each sample a soft edge a
// quarter pixel wide, so that edges, thin strokes and corners all come out
// smooth. Pixel (x, y) spans x to x + 1.
Coverage Cover(int width, int height, const Shape& shape);

constexpr std::uint32_t Argb(int a, int r, int g, int b) {
    return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 |
           std::uint32_t(b);
}

// Lays `colour` (0xAARRGGBB) over the picture where the shape covers it.
void Fill(Image& picture, const Coverage& coverage, std::uint32_t colour);
void Fill(Image& picture, const Shape& shape, std::uint32_t colour);
// The same with a colour that varies over the picture, as for a gradient.
void Fill(Image& picture, const Shape& shape,
          const std::function<std::uint32_t(int x, int y)>& colourAt);

} // namespace art
