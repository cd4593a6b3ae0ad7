#pragma once

namespace app {

// Which edges of the primary monitor a pointer position touches within the
// toolbar's band: its rows from the top to the top + its height, both included. The
// primary monitor's two outer columns at each side are its edges: a pointer on
// a monitor beside it touches neither.
struct EdgeTouch {
    bool Left = false;
    bool Right = false;
    bool operator==(const EdgeTouch&) const = default;
};

// Called for every pointer event of the desktop: a few comparisons, nothing more.
// All in physical pixels: the hook's positions, the toolbar's and the monitor's.
inline EdgeTouch TouchedEdges(int x, int y, int toolbarTop, int screenWidth, int bandRows) {
    if (y < toolbarTop || y > toolbarTop + bandRows) {
        return {};
    }
    return {x >= 0 && x <= 1, x >= screenWidth - 2 && x < screenWidth};
}

} // namespace app
