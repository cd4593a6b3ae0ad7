#include <gtest/gtest.h>

#include "settings/WakeDelayText.h"

using namespace settings;

namespace {

TEST(WakeDelayText, ParsesHoursAndMinutesPositionByPosition) {
    const struct {
        const wchar_t* text;
        std::int32_t seconds;
    } cases[] = {
        {L"01:30", 5400},
        {L"00:00", 0},
        {L"00:75", 4500},
        {L" 1:3 ", 3780},
        {L"0130", 5400},
        {L"01.30", 5400}, // another system's time separator
        {L"01\u00a030", 5400},
        {L"  :  ", 0},
        {L"", 0},
        {L"99:99", 362340},
        {L"1", 3600},
        {L"12:", 43200},
        {L"ab:cd", 0},
        {L"1x:x5", 3600 + 5 * 60},
        {L"12:345", 43200 + 34 * 60},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseWakeDelay(c.text), c.seconds) << testing::PrintToString(c.text);
    }
}

TEST(WakeDelayText, FormatsWholeMinutesAndClampsWhatTheFieldCannotShow) {
    const struct {
        std::int32_t seconds;
        const wchar_t* text;
    } cases[] = {
        {0, L"00:00"},         {59, L"00:00"},        {5400, L"01:30"},
        {36000, L"10:00"},     {5940, L"01:39"},      {LongestShownWakeDelay, L"99:59"},
        {362340, L"99:59"},    {INT32_MAX, L"99:59"}, {-1, L"00:00"},
        {INT32_MIN, L"00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatWakeDelay(c.seconds, L':'), c.text) << c.seconds;
    }
    EXPECT_EQ(FormatWakeDelay(5400, L'.'), L"01.30");
}

TEST(WakeDelayText, WhatIsShownReadsBackToTheSameWholeMinutes) {
    for (std::int32_t seconds = 0; seconds <= LongestShownWakeDelay; seconds += 60) {
        ASSERT_EQ(ParseWakeDelay(FormatWakeDelay(seconds, L':')), seconds);
        ASSERT_EQ(ParseWakeDelay(FormatWakeDelay(seconds, L'.')), seconds);
    }
}

} // namespace
