#pragma once

#include "toolkit/CreateParams.h"

namespace toolkit {

// Every size in the code is in units: pixels at 96 DPI. A window on a monitor of
// another DPI shows them at its scale, rounded to the nearest pixel, halves away
// from zero, as the system's MulDiv rounds.
class Scale {
public:
    static constexpr int BaseDpi = 96;

    constexpr Scale() = default;
    constexpr explicit Scale(int dpi) : dpi_(dpi > 0 ? dpi : BaseDpi) {}

    constexpr int Dpi() const { return dpi_; }
    constexpr int Scaled(int units) const {
        const long long product = static_cast<long long>(units) * dpi_;
        const long long magnitude = ((product < 0 ? -product : product) + BaseDpi / 2) / BaseDpi;
        return static_cast<int>(product < 0 ? -magnitude : magnitude);
    }
    constexpr Bounds Scaled(const Bounds& units) const {
        return {Scaled(units.Left), Scaled(units.Top), Scaled(units.Width), Scaled(units.Height)};
    }
    constexpr bool operator==(const Scale&) const = default;

private:
    int dpi_ = BaseDpi;
};

} // namespace toolkit
