#include "art/Coverage.h"

#include <algorithm>
#include <cmath>

namespace art {

Coverage Cover(int width, int height, const Shape& shape) {
    constexpr int Samples = 4;
    Coverage coverage{width, height, std::vector<double>(std::size_t(width) * height)};
    // Samples lie within 0.53 pixels of the centre, and a sample counts 0 or 1
    // once it is 1 / (2 x Samples) from the edge; the distances are never more
    // than the true ones, so a centre this far from the edge needs no samples.
    constexpr double Uniform = 0.54 + 0.5 / Samples;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double centre = shape({x + 0.5, y + 0.5});
            if (std::abs(centre) > Uniform) {
                coverage.Values[std::size_t(y) * width + x] = centre < 0 ? 1.0 : 0.0;
                continue;
            }
            double sum = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double d = shape({x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples});
                    sum += std::clamp(0.5 - d * Samples, 0.0, 1.0);
                }
            }
            coverage.Values[std::size_t(y) * width + x] = sum / (Samples * Samples);
        }
    }
    return coverage;
}

namespace {

void Blend(std::uint32_t& pixel, double coverage, std::uint32_t colour) {
    const double amount = coverage * (colour >> 24) / 255.0;
    if (amount <= 0) {
        return;
    }
    const double under = (pixel >> 24) / 255.0;
    const double out = amount + under * (1 - amount);
    const auto channel = [&](int shift) {
        const double s = (colour >> shift) & 0xFF;
        const double d = (pixel >> shift) & 0xFF;
        return int(std::lround((s * amount + d * under * (1 - amount)) / out));
    };
    pixel = Argb(int(std::lround(out * 255)), channel(16), channel(8), channel(0));
}

} // namespace

void Fill(Image& picture, const Coverage& coverage, std::uint32_t colour) {
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            Blend(picture.At(x, y), coverage.At(x, y), colour);
        }
    }
}

void Fill(Image& picture, const Shape& shape, std::uint32_t colour) {
    Fill(picture, Cover(picture.Width, picture.Height, shape), colour);
}

void Fill(Image& picture, const Shape& shape,
          const std::function<std::uint32_t(int x, int y)>& colourAt) {
    const Coverage coverage = Cover(picture.Width, picture.Height, shape);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            Blend(picture.At(x, y), coverage.At(x, y), colourAt(x, y));
        }
    }
}

} // namespace art
