#include "art/Coverage.h"

#include <algorithm>
#include <cmath>

namespace art {

Coverage Cover(int width, int height, const Shape& shape) {
    constexpr int Samples = 4;
    // A sample counts 0 or 1 once it is this far from the edge.
    constexpr double Soft = 0.5 / Samples;
    // Every shape is a distance that changes no more than the point moves (see
    // Shapes.h), so a point's distance bounds its neighbours': whatever lies
    // far enough from the edge is known whole, with no more samples. The margin
    // is for rounding, far more than the distances' own.
    constexpr double Margin = 1e-6;
    // The samples lie within 0.53 pixels of a pixel's centre.
    constexpr double Uniform = 0.54 + Soft;
    // From the centre of a block of pixels to the centres of its pixels.
    constexpr int Block = 4;
    const double blockReach = std::sqrt(2.0) * (Block - 1) / 2;
    // From a pixel's centre to each of its samples, in sampling order.
    double sampleReach[Samples * Samples];
    for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
            sampleReach[sy * Samples + sx] =
                std::hypot((sx + 0.5) / Samples - 0.5, (sy + 0.5) / Samples - 0.5);
        }
    }

    Coverage coverage{width, height, std::vector<double>(std::size_t(width) * height)};
    const auto coverPixel = [&](int x, int y) {
        const double centre = shape({x + 0.5, y + 0.5});
        if (std::abs(centre) > Uniform) {
            return centre < 0 ? 1.0 : 0.0;
        }
        // The same sum, in the same order, as if every sample had been taken.
        double sum = 0;
        for (int sy = 0; sy < Samples; ++sy) {
            for (int sx = 0; sx < Samples; ++sx) {
                const double reach = sampleReach[sy * Samples + sx] + Margin;
                if (centre - reach > Soft) {
                    sum += 0.0;
                } else if (centre + reach < -Soft) {
                    sum += 1.0;
                } else {
                    const double d = shape({x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples});
                    sum += std::clamp(0.5 - d * Samples, 0.0, 1.0);
                }
            }
        }
        return sum / (Samples * Samples);
    };
    for (int top = 0; top < height; top += Block) {
        for (int left = 0; left < width; left += Block) {
            const int right = std::min(left + Block, width);
            const int bottom = std::min(top + Block, height);
            const double d = shape({(left + right) / 2.0, (top + bottom) / 2.0});
            const bool whole = std::abs(d) > blockReach + Uniform + Margin;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    coverage.Values[std::size_t(y) * width + x] =
                        whole ? (d < 0 ? 1.0 : 0.0) : coverPixel(x, y);
                }
            }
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
