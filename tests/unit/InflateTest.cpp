#include <gtest/gtest.h>

#include <vector>

#include "texts/Inflate.h"

namespace {

using texts::Inflate;

struct Case {
    const char* What;
    std::vector<std::uint8_t> Packed;
    std::size_t Size;
    std::optional<std::u8string> Unpacked; // nothing: the stream is refused
};

// Streams made by zlib (raw deflate) and, for the damaged ones, by hand: each kind of
// block, a copy that overlaps what it copies, and each way a stream can be wrong.
TEST(Inflate, UnpacksEachKindOfBlockAndRefusesADamagedStream) {
    const std::vector<std::uint8_t> stored = {0x01, 0x09, 0x00, 0xf6, 0xff, 0x53, 0x74,
                                              0x61, 0x6e, 0x64, 0x20, 0x42, 0x79, 0x0a};
    std::vector<std::uint8_t> overSubscribed = {0x05, 0x20, 0x80, 0x24};
    overSubscribed.insert(overSubscribed.end(), 31, 0xff);
    overSubscribed.insert(overSubscribed.end(), {0x7f, 0xfd, 0x03});
    const Case cases[] = {
        {"stored", stored, 9, u8"Stand By\n"},
        {"fixed codes, copies",
         {0x0b, 0x2e, 0x49, 0xcc, 0x4b, 0x51, 0x70, 0xaa, 0xd4, 0x51, 0x08, 0xc6, 0x60, 0x71, 0x01,
          0x00},
         29,
         u8"Stand By, Stand By, Stand By\n"},
        {"a copy longer than its distance", {0x4b, 0x04, 0x02, 0x00}, 4, u8"aaaa"},
        {"dynamic codes",
         {0x05, 0xc1, 0x31, 0x15, 0xc0, 0x20, 0x10, 0x44, 0xc1, 0x1e, 0x15, 0x2b, 0x20, 0x0d,
          0x51, 0xc8, 0xe3, 0x0a, 0x8a, 0x08, 0x89, 0x82, 0x7b, 0x50, 0x80, 0x87, 0xbf, 0x8e,
          0x98, 0xe1, 0x27, 0xdd, 0x48, 0xa6, 0xaa, 0xd8, 0x2c, 0x8e, 0xc3, 0xdd, 0xf1, 0xc8,
          0x83, 0x74, 0x23, 0x99, 0x7a, 0xc5, 0x66, 0x71, 0x1c, 0xee, 0xfe, 0xca, 0x05},
         53,
         u8"Через 1 минуту, через 2 минуты\n"},
        {"cut short", std::vector(stored.begin(), stored.begin() + 10), 9, std::nullopt},
        {"a stored length that its complement belies",
         {0x01, 0x09, 0x00, 0xf7, 0xff, 0x53, 0x74, 0x61, 0x6e, 0x64, 0x20, 0x42, 0x79, 0x0a},
         9,
         std::nullopt},
        {"more than the size", stored, 8, std::nullopt},
        {"less than the size", stored, 10, std::nullopt},
        {"no such kind of block", {0x07}, 0, std::nullopt},
        {"a copy from before the start", {0x4b, 0x04, 0x42, 0x00}, 4, std::nullopt},
        {"a length code past the last", {0x4b, 0x1c, 0x03, 0x00}, 4, std::nullopt},
        {"a distance code past the last", {0x4b, 0x04, 0x3e, 0x00}, 4, std::nullopt},
        // Three code lengths of one bit, and a block that would read as empty with two.
        {"more codes than there is room for", overSubscribed, 0, std::nullopt},
        {"nothing", {}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Inflate(c.Packed, c.Size), c.Unpacked) << c.What;
    }
}

} // namespace
