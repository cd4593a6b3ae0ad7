#include <gtest/gtest.h>

#include "plans/SplitLines.h"

using namespace plans;

namespace {

TEST(PlansSplitLines, BreaksAtEveryKindOfLineEnd) {
    struct Case {
        const wchar_t* text;
        OutputLines lines;
    };
    const Case cases[] = {
        {L"", {}},
        {L"a", {L"a"}},
        {L"a\r\nb", {L"a", L"b"}},
        {L"a\rb", {L"a", L"b"}},
        {L"a\nb", {L"a", L"b"}},
        {L"a\r\r\nb", {L"a", L"", L"b"}}, // CR, CR LF: an empty line between
        {L"a\n\rb", {L"a", L"", L"b"}},   // LF then a lone CR
        {L"a\r\n", {L"a"}},               // a final break adds no line
        {L"a\r\n\r\n", {L"a", L""}},      // as many lines as breaks
        {L"\r\n", {L""}},
        {L"\r\n\r\na", {L"", L"", L"a"}},  // empty lines at the start stay
        {L"  x  \r\ny", {L"  x  ", L"y"}}, // spaces are kept
        {L"a\n\nb\r", {L"a", L"", L"b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(std::wstring(c.text));
    }
}

} // namespace
