#include "art/ProgramIcon.h"

#include <algorithm>
#include <cmath>

#include "art/Coverage.h"
#include "art/Shapes.h"

namespace art {

namespace {

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const auto channel = [&](int shift) {
        const double x = (a >> shift) & 0xFF;
        const double y = (b >> shift) & 0xFF;
        return std::uint32_t(std::lround(x + (y - x) * t)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

} // namespace

Image DrawProgramIcon(int size) {
    Image icon(size, size);
    const double s = size;
    const Vec c{s / 2, s / 2};
    // Strokes never thinner than a pixel, and whole pixels wide at the small
    // sizes, so the symbol stays crisp at 16.
    const double stroke = std::max(1.0, std::round(s * 0.11 * 2) / 2) / 2;
    const double rim = std::max(1.0, s * 0.035);

    const Shape badge = Circle(c, s * 0.48);
    Fill(icon, badge, [&](int, int y) { return Mix(0xFF4A9BEA, 0xFF0F4A9E, (y + 0.5) / s); });
    Fill(icon, Outline(badge, rim), 0xFF0B3A7E);
    // A soft light from above.
    if (size >= 32) {
        Fill(icon, Intersection(Circle({c.X, c.Y - s * 0.16}, s * 0.36), Grow(badge, -rim)),
             0x22FFFFFF);
    }

    // At 16 pixels the symbol is set on whole pixels by hand: a 2-pixel bar and
    // a ring that does not run into it.
    const bool tiny = size <= 16;
    const double ringRadius = tiny ? 4.1 : s * 0.235;
    const double ringStroke = tiny ? 0.8 : stroke;
    const Vec ringCentre{c.X, c.Y + (tiny ? 0.6 : s * 0.035)};
    const double barTop = tiny ? 2.6 : c.Y - s * 0.315;
    const double barBottom = tiny ? 8.2 : c.Y + s * 0.01;
    const Shape symbol =
        Union({Arc(ringCentre, ringRadius, -48, 228, ringStroke),
               Capsule({c.X, barTop + stroke}, {c.X, barBottom - stroke}, stroke)});
    Fill(icon, symbol, 0xFFCDE8FF);
    return icon;
}

Image DrawTrayIcon(int size) {
    return DrawProgramIcon(size);
}

} // namespace art
