#include <gtest/gtest.h>

#include <limits>

#include "plans/ValueText.h"

using namespace plans;

namespace {

TEST(PlansValueText, FormatDurationWorkedValues) {
    struct Case {
        std::int64_t seconds;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, L"Never"},           {30, L"After 0 mins"},       {59, L"After 0 mins"},
        {60, L"After 1 min"},    {119, L"After 1 min"},       {120, L"After 2 mins"},
        {600, L"After 10 mins"}, {3599, L"After 59 mins"},    {3600, L"After 1 hour"},
        {3660, L"After 1h 1m"},  {5400, L"After 1h 30m"},     {7200, L"After 2 hours"},
        {7260, L"After 2h 1m"},  {90000, L"After 25 hours"},  {-60, L"After -1 mins"},
        {-30, L"After 0 mins"},  {-7200, L"After -120 mins"}, {4294967295, L"After 1193046h 28m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
    }
}

TEST(PlansValueText, CapitalizeValueLowersAllButTheFirstCharacter) {
    const std::wstring hundredAndOne = L"X" + std::wstring(100, L'Y');
    struct Case {
        std::wstring text;
        std::wstring shown;
    };
    const Case cases[] = {
        {L"", L""},
        {L"A", L"A"},
        {L"a", L"a"},
        {L"ABC DEF", L"Abc def"},
        {L"ADAPTIVE", L"Adaptive"},
        {L"nONE", L"none"},
        {L"aBC", L"abc"},           // the first character is never changed
        {L"X\u00C9Y", L"X\u00C9y"}, // only A to Z are lowered
        {L"1AB-CD", L"1ab-cd"},
        {hundredAndOne, L"X" + std::wstring(100, L'y')},
        {hundredAndOne + L"ZZ", L"X" + std::wstring(100, L'y')}, // past the 101st: dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CapitalizeValue(c.text), c.shown) << testing::PrintToString(c.text);
    }
}

TEST(PlansValueText, HexTextToIntWorkedValues) {
    struct Case {
        const wchar_t* text;
        std::int64_t value;
    };
    const Case cases[] = {
        {L"00000258", 600},
        {L"a", 10},
        {L"ff", 255},
        {L"00FF", 255},
        {L"", 0},
        {L"1g", 16},               // a non-digit counts 0 but keeps its place
        {L"20000000000000001", 1}, // only the last 16 characters count
        {L"7fffffffffffffff", std::numeric_limits<std::int64_t>::max()},
        {L"8000000000000000", std::numeric_limits<std::int64_t>::min()},
        {L"ffffffffffffffff", -1},
        {L"00000384", 900},
        {L"x1", 1},
        {L"1 2", 0x102},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexTextToInt(c.text), c.value) << testing::PrintToString(std::wstring(c.text));
    }
}

} // namespace
