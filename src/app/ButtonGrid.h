#pragma once

#include <functional>
#include <utility>

#include "toolkit/Key.h"
#include "toolkit/Mouse.h"

namespace app {

// Which of the toolbar's buttons has the keyboard focus. The buttons lie row by
// row in a grid: the arrow keys move to the nearest enabled button in their
// direction and stop at the grid's edge, Tab and Shift+Tab go round all the
// enabled buttons. Disabled buttons are passed over.
class ButtonGrid {
public:
    static constexpr int None = -1;

    ButtonGrid(int columns, int count, std::function<bool(int index)> enabled);

    int Focused() const { return focused_; }
    // The first enabled button, or None when none is enabled.
    void FocusFirst();
    void Clear() { focused_ = None; }
    // Moves the focus for an arrow key or Tab; false for every other key. With
    // no button focused yet, any of them focuses one.
    bool Move(toolkit::Key key, toolkit::ShiftState shift);

private:
    // The next enabled button from `from` in steps of (dx, dy) within the grid, or None.
    int Nearest(int from, int dx, int dy) const;
    // The next enabled button going round, forward or back, or None.
    int Round(int from, bool forward) const;

    int columns_;
    int count_;
    std::function<bool(int)> enabled_;
    int focused_ = None;
};

} // namespace app
