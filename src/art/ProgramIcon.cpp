#include "art/ProgramIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr std::uint32_t Argb(int a, int r, int g, int b) {
    return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// How much of the pixel at (x, y) lies inside a shape, from a 4 x 4 grid of samples.
template <class Inside> double Coverage(int x, int y, Inside inside) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
        }
    }
    return hits / 16.0;
}

void Blend(std::uint32_t& pixel, std::uint32_t colour, double coverage) {
    if (coverage <= 0) {
        return;
    }
    const double srcA = coverage * (colour >> 24) / 255.0;
    const double dstA = (pixel >> 24) / 255.0;
    const double outA = srcA + dstA * (1 - srcA);
    auto channel = [&](int shift) {
        const double s = (colour >> shift) & 0xFF;
        const double d = (pixel >> shift) & 0xFF;
        return int(std::lround((s * srcA + d * dstA * (1 - srcA)) / outA));
    };
    pixel = Argb(int(std::lround(outA * 255)), channel(16), channel(8), channel(0));
}

} // namespace

Image DrawProgramIcon(int size) {
    Image icon(size, size);
    const double c = size / 2.0;
    const double outer = size * 0.47;
    const double ringOuter = size * 0.30;
    const double ringInner = size * 0.22;
    const double barHalfWidth = size * 0.045;
    const double gapAngle = std::numbers::pi / 5; // the ring's opening at the top
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            auto badge = [&](double px, double py) { return std::hypot(px - c, py - c) <= outer; };
            auto ring = [&](double px, double py) {
                const double r = std::hypot(px - c, py - c);
                const double angle = std::atan2(px - c, c - py); // 0 at the top
                return r >= ringInner && r <= ringOuter && std::abs(angle) > gapAngle;
            };
            auto bar = [&](double px, double py) {
                return std::abs(px - c) <= barHalfWidth && py >= c - ringOuter - size * 0.04 &&
                       py <= c - size * 0.02;
            };
            Blend(icon.At(x, y), Argb(255, 32, 96, 192), Coverage(x, y, badge));
            Blend(icon.At(x, y), Argb(255, 255, 255, 255),
                  std::max(Coverage(x, y, ring), Coverage(x, y, bar)));
        }
    }
    return icon;
}

} // namespace art
