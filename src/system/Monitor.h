#pragma once

namespace sys {

// Screen pixels from (Left, Top) up to, not including, (Right, Bottom).
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const ScreenRect&) const = default;
};

// One display monitor: all of it, and the work area that the taskbar and other
// bars docked at its sides leave free. The primary monitor's top left is (0, 0).
struct Monitor {
    ScreenRect Bounds;
    ScreenRect WorkArea;
    bool Primary = false;
    bool operator==(const Monitor&) const = default;
};

} // namespace sys
