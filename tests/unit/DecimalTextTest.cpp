#include <gtest/gtest.h>

#include <limits>

#include "base/DecimalText.h"

namespace {

TEST(DecimalText, WritesWhatToWstringWrites) {
    const std::int64_t values[] = {0,
                                   7,
                                   -7,
                                   10,
                                   255,
                                   -120,
                                   4294967295,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t value : values) {
        EXPECT_EQ(DecimalText(value), std::to_wstring(value));
    }
}

} // namespace
