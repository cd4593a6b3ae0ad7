#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/Coverage.h"
#include "art/Glyphs.h"
#include "art/ProgramIcon.h"
#include "art/SwitchPictures.h"

namespace {

int Channel(std::uint32_t colour, int shift) {
    return int(colour >> shift) & 0xFF;
}

// How far the pixel has gone from the background toward the normal ink, 0 to 1.
double InkAmount(std::uint32_t pixel) {
    return double(Channel(art::GlyphBackground, 0) - Channel(pixel, 0)) /
           (Channel(art::GlyphBackground, 0) - Channel(art::GlyphInks[0], 0));
}

TEST(GlyphStrips, EachIsFourCellsOfOneSymbolInTheCellsInkOnTheBackground) {
    for (art::Glyph glyph : art::AllGlyphs) {
        const art::Image strip = art::DrawGlyphStrip(glyph);
        ASSERT_EQ(strip.Width, 220);
        ASSERT_EQ(strip.Height, 55);
        for (int cell = 0; cell < 4; ++cell) {
            const std::uint32_t ink = art::GlyphInks[cell];
            int solid = 0;
            for (int y = 0; y < 55; ++y) {
                for (int x = 0; x < 55; ++x) {
                    const std::uint32_t pixel = strip.At(cell * 55 + x, y);
                    // The same coverage as cell 0, mixed from this cell's ink.
                    const double amount = InkAmount(strip.At(x, y));
                    ASSERT_EQ(pixel >> 24, 0xFFu);
                    for (int shift : {0, 8, 16}) {
                        const double expected =
                            Channel(art::GlyphBackground, shift) +
                            amount * (Channel(ink, shift) - Channel(art::GlyphBackground, shift));
                        ASSERT_NEAR(Channel(pixel, shift), expected, 1.5)
                            << int(glyph) << " cell " << cell << " at " << x << "," << y;
                    }
                    solid += (pixel == ink);
                    // A margin all round, so nothing is lost where a button crops its cell.
                    if (x < 2 || y < 2 || x > 52 || y > 52) {
                        ASSERT_EQ(pixel, art::GlyphBackground)
                            << int(glyph) << " cell " << cell << " at " << x << "," << y;
                    }
                }
            }
            EXPECT_GT(solid, 150) << int(glyph) << " cell " << cell;
        }
    }
}

// A button draws a state's cell alone when the state first shows: it must be
// the strip's cell, pixel for pixel, at every scale and in every palette.
TEST(GlyphStrips, ACellDrawnAloneIsTheStripsCell) {
    const art::GlyphPalette contrast{0xFF000000, {0xFFFFFFFF, 0xFF1AEBFF, 0xFF1AEBFF, 0xFF3FF23F}};
    for (const art::GlyphPalette& palette : {art::GlyphPalette{}, contrast}) {
        for (int side : {55, 83}) {
            for (art::Glyph glyph : art::AllGlyphs) {
                const art::Image strip = art::DrawGlyphStrip(glyph, side, palette);
                for (int cell = 0; cell < art::GlyphCellCount; ++cell) {
                    const art::Image alone = art::DrawGlyphCell(glyph, cell, side, palette);
                    ASSERT_EQ(alone.Width, side);
                    ASSERT_EQ(alone.Height, side);
                    for (int y = 0; y < side; ++y) {
                        for (int x = 0; x < side; ++x) {
                            ASSERT_EQ(alone.At(x, y), strip.At(cell * side + x, y))
                                << int(glyph) << " at " << side << ", cell " << cell << " at " << x
                                << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(GlyphStrips, NoTwoSymbolsAreAlike) {
    std::vector<art::Image> strips;
    for (art::Glyph glyph : art::AllGlyphs) {
        strips.push_back(art::DrawGlyphStrip(glyph));
    }
    for (std::size_t i = 0; i < strips.size(); ++i) {
        for (std::size_t j = i + 1; j < strips.size(); ++j) {
            int different = 0;
            for (int y = 0; y < 55; ++y) {
                for (int x = 0; x < 55; ++x) {
                    different += std::abs(InkAmount(strips[i].At(x, y)) -
                                          InkAmount(strips[j].At(x, y))) > 0.5;
                }
            }
            EXPECT_GT(different, 100) << i << " and " << j;
        }
    }
}

// Cover samples a pixel only where the edge may pass, trusting every shape to be
// a distance that changes no more than the point moves. Each kind of shape and
// each way of combining them must give what sampling every pixel gives.
TEST(Coverage, IsExactlyWhatSamplingEveryPixelGives) {
    const auto sampled = [](int side, const art::Shape& shape) {
        std::vector<double> values;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                double sum = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        const double d = shape({x + (sx + 0.5) / 4, y + (sy + 0.5) / 4});
                        sum += std::clamp(0.5 - d * 4, 0.0, 1.0);
                    }
                }
                values.push_back(sum / 16);
            }
        }
        return values;
    };
    using namespace art;
    const Shape star = Star({20, 17}, 12, 4.5, 5);
    const Shape shapes[] = {
        Circle({20.3, 19.6}, 13.2),
        Box({19, 21}, 11, 6.5, 2.5),
        Capsule({5, 7}, {33, 30}, 2.1),
        Polyline({{4, 30}, {14, 6}, {24, 30}, {35, 8}}, 1.8),
        Arc({20, 20}, 12.5, 140, 410, 1.7),
        Polygon({{3, 3}, {36, 9}, {18, 17}, {30, 35}, {6, 28}}),
        star,
        Union({Circle({12, 12}, 7), Box({26, 26}, 8, 5), Capsule({5, 34}, {34, 5}, 1.2)}),
        Intersection(Circle({20, 20}, 15), Box({28, 20}, 10, 17)),
        Subtract(Box({20, 20}, 15, 15, 4), Circle({24, 17}, 8.5)),
        Grow(star, 1.6),
        Outline(Box({20, 20}, 14, 10, 3), 3.6),
        Rotate(Box({20, 20}, 13, 4), {20, 20}, 33),
        Translate(star, {2.7, -1.3}),
        Magnify(Subtract(Circle({10, 10}, 8), Circle({14, 8}, 6)), 1.9),
    };
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        EXPECT_EQ(Cover(40, 40, shapes[i]).Values, sampled(40, shapes[i])) << "shape " << i;
    }
}

TEST(TrayIcon, IsABlueBadgeWithALightSymbolAndTransparentCorners) {
    const art::Image icon = art::DrawTrayIcon(16);
    ASSERT_EQ(icon.Width, 16);
    ASSERT_EQ(icon.Height, 16);
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) {
        EXPECT_EQ(icon.At(x, y) >> 24, 0u) << x << "," << y;
    }
    int blue = 0;
    int light = 0;
    for (std::uint32_t p : icon.Pixels) {
        if (p >> 24 == 0xFF) {
            blue += Channel(p, 0) > Channel(p, 16) + 80;
            light += Channel(p, 16) > 170 && Channel(p, 0) > 230;
        }
    }
    EXPECT_GT(blue, 60);
    EXPECT_GT(light, 15);
}

TEST(SwitchPictures, OffIsAPlainSquareOnAddsAGreyCheckMark) {
    const art::Image no = art::DrawNoPicture();
    const art::Image yes = art::DrawYesPicture();
    ASSERT_EQ(no.Width, 22);
    ASSERT_EQ(yes.Height, 22);
    for (std::uint32_t p : no.Pixels) {
        ASSERT_EQ(p, 0xFFF0F0F0u);
    }
    int checked = 0;
    for (std::uint32_t p : yes.Pixels) {
        ASSERT_EQ(p >> 24, 0xFFu);
        ASSERT_TRUE(Channel(p, 0) == Channel(p, 8) && Channel(p, 8) == Channel(p, 16));
        ASSERT_GE(Channel(p, 0), 0x66);
        checked += (p == 0xFF666666);
    }
    EXPECT_GT(checked, 15);
    EXPECT_EQ(yes.At(0, 0), 0xFFF0F0F0u);
    EXPECT_EQ(yes.At(21, 21), 0xFFF0F0F0u);
}

} // namespace
