#pragma once

#include <vector>

#include "system/Monitor.h"
#include "toolkit/Scale.h"

namespace app {

// Where the toolbar stands on a desktop of one or more monitors. Docked, it
// stands inside the primary monitor's work area at its left or right side, so
// a taskbar at either side stays uncovered, and centred in the screen's height. Slid away,
// it stands 15 units beyond the outermost monitor on its side, so that no
// monitor shows it. The toolbar's size is given in units and everything is
// worked out in physical pixels at its scale. Made afresh whenever the monitors
// or the scale change.
class DockingGeometry {
public:
    DockingGeometry(const std::vector<sys::Monitor>& monitors, toolkit::Scale scale,
                    int toolbarWidth, int toolbarHeight);

    int Top() const { return top_; }
    int DockedLeft(bool left) const { return left ? dockedLeft_ : dockedRight_; }
    int AwayLeft(bool left) const { return left ? awayLeft_ : awayRight_; }
    // What the edge decision takes (`TouchedEdges`): the primary monitor's
    // width and the rows of the toolbar's band.
    int PrimaryWidth() const { return primaryWidth_; }
    int BandRows() const { return bandRows_; }
    // One of the slide's steps, by its number from 1.
    int SlideOffset(int step) const { return scale_.Scaled(step * step); }

private:
    toolkit::Scale scale_;
    int bandRows_ = 0;
    int primaryWidth_ = 0;
    int top_ = 0;
    int dockedLeft_ = 0;
    int dockedRight_ = 0;
    int awayLeft_ = 0;
    int awayRight_ = 0;
};

} // namespace app
