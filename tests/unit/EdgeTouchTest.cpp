#include <gtest/gtest.h>

#include "app/EdgeTouch.h"

using namespace app;

namespace {

TEST(EdgeTouch, EdgeStripsAndTheToolbarsBandOfRows) {
    constexpr int Top = 325;
    constexpr int W = 1920;
    struct Case {
        int X;
        int Y;
        EdgeTouch Expected;
    };
    const Case cases[] = {
        {1, Top, {true, false}},
        {2, Top, {false, false}},
        {0, Top + 200, {true, false}},
        {W - 2, Top, {false, true}},
        {W - 3, Top, {false, false}},
        {W - 1, Top, {false, true}},
        {W, Top + 10, {false, false}}, // a monitor right of the primary
        {W + 500, Top + 10, {false, false}},
        {-1, Top + 10, {false, false}}, // a monitor left of the primary
        {-800, Top + 10, {false, false}},
        {1, Top - 1, {false, false}},
        {1, Top + 430, {true, false}}, // one row below the toolbar still counts
        {W - 1, Top + 430, {false, true}},
        {1, Top + 431, {false, false}},
        {W - 1, Top - 1, {false, false}},
        {900, Top + 100, {false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TouchedEdges(c.X, c.Y, Top, W, 430), c.Expected) << c.X << "," << c.Y;
    }
}

TEST(EdgeTouch, RightEdgeFollowsTheScreenWidthGiven) {
    EXPECT_TRUE(TouchedEdges(1278, 0, 0, 1280, 430).Right);
    EXPECT_FALSE(TouchedEdges(1278, 0, 0, 1920, 430).Right);
}

} // namespace
