/*
 * Drives the toolkit timer from the headless platform's simulated clock, so that Advance alone
 * decides when ticks fall and their times can be compared exactly.
 */
#include <gtest/gtest.h>

#include "toolkit/Application.h"
#include "toolkit/Timer.h"
#include "toolkit/headless/HeadlessPlatform.h"

namespace {

TEST(Timer, TicksEveryIntervalWhileEnabled) {
    toolkit::HeadlessPlatform platform;
    toolkit::Application application(platform);
    toolkit::Timer timer(application);
    std::vector<std::uint64_t> ticks;
    timer.OnTimer = [&](toolkit::Component&) { ticks.push_back(platform.Now()); };
    timer.SetInterval(100);
    platform.Advance(350);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{100, 200, 300}));

    timer.SetEnabled(false);
    platform.Advance(500);
    EXPECT_EQ(ticks.size(), 3u);

    timer.SetEnabled(true); // a restart counts a whole interval from now
    platform.Advance(99);
    EXPECT_EQ(ticks.size(), 3u);
    platform.Advance(1);
    // The restart came at 350 + 500 = 850, so this tick falls at 950 and not on the old grid of
    // hundreds.
    EXPECT_EQ(ticks.back(), 950u);
}

TEST(Timer, HandlerMayStopItsOwnTimer) {
    toolkit::HeadlessPlatform platform;
    toolkit::Application application(platform);
    toolkit::Timer timer(application);
    timer.SetInterval(100);
    int ticks = 0;
    timer.OnTimer = [&](toolkit::Component&) {
        ++ticks;
        timer.SetEnabled(false);
    };
    // Room for ten ticks; the stop made inside the first one has to cancel the other nine.
    platform.Advance(1000);
    EXPECT_EQ(ticks, 1);
}

} // namespace
