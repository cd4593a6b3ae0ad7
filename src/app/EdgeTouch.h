#pragma once

// Which screen edges a pointer position touches within the toolbar's band: its
// rows from the top to the top + 430, both included. x <= 1 is the left edge and
// x >= screen width - 2 the right one, also on monitors beyond either side.
struct EdgeTouch {
    bool Left = false;
    bool Right = false;
    bool operator==(const EdgeTouch&) const = default;
};

// Called for every pointer event of the desktop: a few comparisons, nothing more.
inline EdgeTouch TouchedEdges(int x, int y, int toolbarTop, int screenWidth) {
    constexpr int BandRows = 430;
    if (y < toolbarTop || y > toolbarTop + BandRows) {
        return {};
    }
    return {x <= 1, x >= screenWidth - 2};
}
