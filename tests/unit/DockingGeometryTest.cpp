#include <gtest/gtest.h>

#include "app/DockingGeometry.h"
#include "app/EdgeTouch.h"

using namespace app;

namespace {

using sys::Monitor;
using sys::ScreenRect;

constexpr ScreenRect Primary{0, 0, 1280, 1024};

EdgeTouch Touched(const DockingGeometry& geometry, int x, int y, int toolbarTop) {
    return TouchedEdges(x, y, toolbarTop, geometry.PrimaryWidth(), geometry.BandRows());
}

struct Desktop {
    const char* Name;
    std::vector<Monitor> Monitors;
    int Top;
    int DockedLeft;
    int DockedRight;
    int AwayLeft;
    int AwayRight;
};

TEST(DockingGeometry, DocksInThePrimaryWorkAreaAndGoesAwayBeyondEveryMonitor) {
    const Desktop desktops[] = {
        {"one screen", {{Primary, Primary, true}}, 297, 0, 1155, -140, 1295},
        {"taskbar at the bottom", {{Primary, {0, 0, 1280, 984}, true}}, 297, 0, 1155, -140, 1295},
        {"taskbar at the left", {{Primary, {60, 0, 1280, 1024}, true}}, 297, 60, 1155, -140, 1295},
        {"taskbar at the right", {{Primary, {0, 0, 1220, 1024}, true}}, 297, 0, 1095, -140, 1295},
        {"taskbar at the top", {{Primary, {0, 40, 1280, 1024}, true}}, 297, 0, 1155, -140, 1295},
        {"a monitor at the left",
         {{{-1920, 0, 0, 1080}, {-1920, 0, 0, 1040}, false}, {Primary, Primary, true}},
         297,
         0,
         1155,
         -2060,
         1295},
        {"monitors at both sides, the primary listed last",
         {{{1280, -200, 2560, 824}, {1280, -200, 2560, 824}, false},
          {{-1024, 0, 0, 768}, {-1024, 0, 0, 768}, false},
          {Primary, Primary, true}},
         297,
         0,
         1155,
         -1164,
         2575},
        {"screen lower than the toolbar",
         {{{0, 0, 800, 401}, {0, 0, 800, 401}, true}},
         -14, // truncated toward zero
         0,
         675,
         -140,
         815},
    };
    for (const Desktop& desktop : desktops) {
        const DockingGeometry geometry(desktop.Monitors, toolkit::Scale(), 125, 430);
        EXPECT_EQ(geometry.Top(), desktop.Top) << desktop.Name;
        EXPECT_EQ(geometry.DockedLeft(true), desktop.DockedLeft) << desktop.Name;
        EXPECT_EQ(geometry.DockedLeft(false), desktop.DockedRight) << desktop.Name;
        EXPECT_EQ(geometry.AwayLeft(true), desktop.AwayLeft) << desktop.Name;
        EXPECT_EQ(geometry.AwayLeft(false), desktop.AwayRight) << desktop.Name;
    }
}

TEST(DockingGeometry, OnlyThePrimaryMonitorsOwnEdgesAreTouched) {
    const DockingGeometry geometry({{{-1920, 0, 0, 1080}, {-1920, 0, 0, 1080}, false},
                                    {Primary, {60, 0, 1280, 1024}, true},
                                    {{1280, 0, 2560, 1024}, {1280, 0, 2560, 1024}, false}},
                                   toolkit::Scale(), 125, 430);
    constexpr int Top = 297;
    EXPECT_EQ(Touched(geometry, 0, Top, Top), (EdgeTouch{true, false}));
    EXPECT_EQ(Touched(geometry, 1279, Top, Top), (EdgeTouch{false, true}));
    for (const int x : {-1920, -1, 2, 60, 1277, 1280, 2559}) {
        EXPECT_EQ(Touched(geometry, x, Top + 100, Top), EdgeTouch{}) << x;
    }
}

// A 2560 x 1440 primary monitor; the toolbar of 125 x 430 units at each scale.
TEST(DockingGeometry, PlacesBandAndSlideScaleWithTheDpi) {
    struct AtDpi {
        int Dpi;
        int Top;
        int DockedRight;
        int AwayLeft;
        int AwayRight;
        int BandRows;
        int LastStep;
    };
    constexpr ScreenRect Screen{0, 0, 2560, 1440};
    constexpr AtDpi table[] = {
        {96, 505, 2435, -140, 2575, 430, 49},
        {120, 451, 2404, -175, 2579, 538, 61},
        {144, 397, 2372, -211, 2583, 645, 74},
        {192, 290, 2310, -280, 2590, 860, 98},
    };
    for (const AtDpi& at : table) {
        const DockingGeometry geometry({{Screen, Screen, true}}, toolkit::Scale(at.Dpi), 125, 430);
        EXPECT_EQ(geometry.Top(), at.Top) << at.Dpi;
        EXPECT_EQ(geometry.DockedLeft(true), 0) << at.Dpi;
        EXPECT_EQ(geometry.DockedLeft(false), at.DockedRight) << at.Dpi;
        EXPECT_EQ(geometry.AwayLeft(true), at.AwayLeft) << at.Dpi;
        EXPECT_EQ(geometry.AwayLeft(false), at.AwayRight) << at.Dpi;
        EXPECT_EQ(geometry.SlideOffset(7), at.LastStep) << at.Dpi;
        // The band: its last row touches, the row below it does not.
        EXPECT_TRUE(Touched(geometry, 0, at.Top + at.BandRows, at.Top).Left) << at.Dpi;
        EXPECT_FALSE(Touched(geometry, 0, at.Top + at.BandRows + 1, at.Top).Left) << at.Dpi;
    }
}

} // namespace
