#pragma once

#include <functional>

#include "toolkit/Component.h"

namespace toolkit {

enum class MouseButton { Left, Right, Middle };

// The modifier keys and mouse buttons held while a pointer event happened.
enum class ShiftState : unsigned {
    None = 0,
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
    Left = 8,
    Right = 16,
    Middle = 32,
    // The press is the second of a double click.
    Double = 64,
};

constexpr ShiftState operator|(ShiftState a, ShiftState b) {
    return ShiftState(unsigned(a) | unsigned(b));
}
constexpr bool Has(ShiftState set, ShiftState flag) {
    return (unsigned(set) & unsigned(flag)) != 0;
}

// Pointer positions are in the sender's own pixels.
using MouseEvent =
    std::function<void(Component& sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Component& sender, ShiftState shift, int x, int y)>;

} // namespace toolkit
