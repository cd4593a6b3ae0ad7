#include <gtest/gtest.h>

#include "art/ProgramIcon.h"
#include "imagefiles/IcoFile.h"
#include "imagefiles/PngFile.h"

namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

// For XP the frames under 256 are bitmaps, for Vista every frame is a PNG; each PNG
// holds its picture exactly.
TEST(IcoFile, DirectoryListsEverySizeWithItsOffset) {
    std::vector<art::Image> sizes;
    for (int size : {16, 32, 48, 256}) {
        sizes.push_back(art::DrawProgramIcon(size));
    }
    for (art::IcoReader reader : {art::IcoReader::Xp, art::IcoReader::Vista}) {
        const auto ico = art::EncodeIcoFile(sizes, reader);
        ASSERT_GE(ico.size(), 6u + 4 * 16);
        EXPECT_EQ(ico[2], 1); // icon, not cursor
        EXPECT_EQ(ico[4], 4);
        std::size_t expectedOffset = 6 + 4 * 16;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::size_t entry = 6 + 16 * i;
            EXPECT_EQ(ico[entry], sizes[i].Width == 256 ? 0 : sizes[i].Width);
            EXPECT_EQ(Read32(ico, entry + 12), expectedOffset);
            if (reader == art::IcoReader::Xp && sizes[i].Width < 256) {
                EXPECT_EQ(Read32(ico, expectedOffset + 8), std::uint32_t(sizes[i].Height * 2));
            } else {
                const std::vector<std::uint8_t> png(
                    ico.begin() + std::ptrdiff_t(expectedOffset),
                    ico.begin() + std::ptrdiff_t(expectedOffset + Read32(ico, entry + 8)));
                EXPECT_EQ(art::DecodePngFile(png).Pixels, sizes[i].Pixels) << sizes[i].Width;
            }
            expectedOffset += Read32(ico, entry + 8);
        }
        EXPECT_EQ(expectedOffset, ico.size());
    }
}

// Straight alpha survives exactly: no premultiplying, no gamma, whatever the alpha.
TEST(PngFile, KeepsEveryChannelOfEveryPixel) {
    art::Image noise(64, 64);
    std::uint32_t seed = 1;
    for (std::uint32_t& pixel : noise.Pixels) {
        seed = seed * 1664525u + 1013904223u;
        pixel = seed;
    }
    EXPECT_EQ(art::DecodePngFile(art::EncodePngFile(noise)).Pixels, noise.Pixels);
}

TEST(ProgramIcon, CornersAreTransparentAndTheCentreIsNot) {
    for (int size : {16, 32, 48, 256}) {
        const art::Image icon = art::DrawProgramIcon(size);
        EXPECT_EQ(icon.At(0, 0) >> 24, 0u) << size;
        EXPECT_EQ(icon.At(size - 1, size - 1) >> 24, 0u) << size;
        EXPECT_EQ(icon.At(size / 2, size / 2 + size / 4) >> 24, 255u) << size;
    }
}

} // namespace
