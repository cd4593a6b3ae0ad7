#include "app/DockingGeometry.h"

#include <algorithm>

namespace app {

namespace {

// Beyond the outermost edge, as far as the slide of 140 units carries the
// toolbar off a single screen.
constexpr int AwayGap = 15;

} // namespace

DockingGeometry::DockingGeometry(const std::vector<sys::Monitor>& monitors, toolkit::Scale scale,
                                 int toolbarWidth, int toolbarHeight)
    : scale_(scale), bandRows_(scale.Scaled(toolbarHeight)) {
    toolbarWidth = scale.Scaled(toolbarWidth);
    toolbarHeight = scale.Scaled(toolbarHeight);
    const auto primary = std::ranges::find_if(monitors, &sys::Monitor::Primary);
    const sys::Monitor main = primary != monitors.end() ? *primary : monitors.front();
    primaryWidth_ = main.Bounds.Width();
    const sys::ScreenRect& work = main.WorkArea;
    // Centred in the whole screen's height, whatever bars take from it,
    // truncating toward zero.
    top_ = (main.Bounds.Height() - toolbarHeight) / 2;
    dockedLeft_ = work.Left;
    dockedRight_ = work.Right - toolbarWidth;
    int outerLeft = main.Bounds.Left;
    int outerRight = main.Bounds.Right;
    for (const sys::Monitor& monitor : monitors) {
        outerLeft = std::min(outerLeft, monitor.Bounds.Left);
        outerRight = std::max(outerRight, monitor.Bounds.Right);
    }
    awayLeft_ = outerLeft - toolbarWidth - scale.Scaled(AwayGap);
    awayRight_ = outerRight + scale.Scaled(AwayGap);
}

} // namespace app
