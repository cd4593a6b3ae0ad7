// Writes every picture the program draws into one PNG, for looking at them
// together: the glyph strips, the toolbar as it shows them, the icons over
// light and dark ground, and the switch pictures.
#include <cstdio>
#include <fstream>

#include "art/Glyphs.h"
#include "art/ProgramIcon.h"
#include "art/SwitchPictures.h"
#include "imagefiles/PngFile.h"

namespace {

using art::Image;

// Lays `picture` over `sheet` at (left, top), blending by its alpha, scaled up `zoom` times.
void Place(Image& sheet, const Image& picture, int left, int top, int zoom = 1) {
    for (int y = 0; y < picture.Height * zoom; ++y) {
        for (int x = 0; x < picture.Width * zoom; ++x) {
            const std::uint32_t p = picture.At(x / zoom, y / zoom);
            std::uint32_t& d = sheet.At(left + x, top + y);
            const unsigned a = p >> 24;
            std::uint32_t out = 0xFF000000;
            for (int shift = 0; shift < 24; shift += 8) {
                const unsigned s = (p >> shift) & 0xFF;
                const unsigned u = (d >> shift) & 0xFF;
                out |= ((s * a + u * (255 - a) + 127) / 255) << shift;
            }
            d = out;
        }
    }
}

void Rectangle(Image& sheet, int left, int top, int width, int height, std::uint32_t colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            sheet.At(x, y) = colour;
        }
    }
}

void Checkerboard(Image& sheet, int left, int top, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            sheet.At(left + x, top + y) = ((x / 8 + y / 8) % 2) ? 0xFFFFFFFF : 0xFFCCCCCC;
        }
    }
}

Image Cell(const Image& strip, int cell) {
    Image out(art::GlyphCellSize, art::GlyphCellSize);
    for (int y = 0; y < out.Height; ++y) {
        for (int x = 0; x < out.Width; ++x) {
            out.At(x, y) = strip.At(cell * art::GlyphCellSize + x, y);
        }
    }
    return out;
}

// The toolbar: its buttons in their places, each showing `cell`; the glyph sits
// one pixel right of the button, or one pixel left for the three that keep the
// default layout.
void Toolbar(Image& sheet, int left, int top, int cell) {
    struct Button {
        art::Glyph Glyph;
        int X, Y, Shift;
    };
    const Button buttons[] = {
        {art::Glyph::StandBy, 5, 5, 1},       {art::Glyph::Hibernate, 65, 5, 1},
        {art::Glyph::LockStation, 5, 80, 1},  {art::Glyph::LogOff, 65, 80, 1},
        {art::Glyph::Screensaver, 5, 150, 1}, {art::Glyph::MonitorOff, 65, 150, 1},
        {art::Glyph::Restart, 5, 220, 1},     {art::Glyph::ShutDown, 65, 220, 1},
        {art::Glyph::Speaker, 5, 290, -1},    {art::Glyph::Settings, 65, 290, 1},
        {art::Glyph::HelpPage, 5, 360, -1},   {art::Glyph::Exit, 65, 360, -1},
    };
    Rectangle(sheet, left, top, 125, 430, art::GlyphBackground);
    for (const Button& b : buttons) {
        const Image glyph = Cell(art::DrawGlyphStrip(b.Glyph), cell);
        // Only the button's own 55 x 55 area shows the glyph.
        Image clipped(55, 55, art::GlyphBackground);
        for (int y = 0; y < 55; ++y) {
            for (int x = 0; x < 55; ++x) {
                const int sx = x - b.Shift;
                if (sx >= 0 && sx < 55) {
                    clipped.At(x, y) = glyph.At(sx, y);
                }
            }
        }
        Place(sheet, clipped, left + b.X, top + b.Y);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_preview OUTPUT.png\n");
        return 2;
    }
    constexpr int Margin = 16;
    constexpr int StripGap = 8;
    const int stripsHeight = int(art::AllGlyphs.size()) * (55 + StripGap);
    Image sheet(Margin * 6 + 220 + 125 * 2 + 256 + 250, Margin * 2 + stripsHeight, 0xFFFAFAFA);

    int y = Margin;
    for (art::Glyph glyph : art::AllGlyphs) {
        Place(sheet, art::DrawGlyphStrip(glyph), Margin, y);
        y += 55 + StripGap;
    }

    const int toolbarLeft = Margin * 2 + 220;
    Toolbar(sheet, toolbarLeft, Margin, 0);
    Toolbar(sheet, toolbarLeft + 125 + Margin, Margin, 1);

    const int iconsLeft = toolbarLeft + 2 * (125 + Margin);
    int iconTop = Margin;
    for (bool dark : {false, true}) {
        if (dark) {
            Rectangle(sheet, iconsLeft, iconTop, 256 + 250, 256 + 16, 0xFF202830);
        } else {
            Checkerboard(sheet, iconsLeft, iconTop, 256 + 250, 256 + 16);
        }
        Place(sheet, art::DrawProgramIcon(256), iconsLeft + 8, iconTop + 8);
        int x = iconsLeft + 256 + 24;
        for (int size : {48, 32, 16}) {
            Place(sheet, art::DrawProgramIcon(size), x, iconTop + 8);
            x += size + 16;
        }
        Place(sheet, art::DrawTrayIcon(16), iconsLeft + 256 + 24, iconTop + 72);
        Place(sheet, art::DrawTrayIcon(16), iconsLeft + 256 + 24, iconTop + 100, 4);
        iconTop += 256 + 16 + Margin;
    }

    Rectangle(sheet, iconsLeft, iconTop, 256 + 250, 120, 0xFFD4D4D4);
    Place(sheet, art::DrawNoPicture(), iconsLeft + 16, iconTop + 16);
    Place(sheet, art::DrawYesPicture(), iconsLeft + 48, iconTop + 16);
    Place(sheet, art::DrawNoPicture(), iconsLeft + 96, iconTop + 16, 4);
    Place(sheet, art::DrawYesPicture(), iconsLeft + 196, iconTop + 16, 4);

    const auto bytes = art::EncodePngFile(sheet);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "art_preview: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("Wrote %s: glyph strips (Stand By, Hibernate, Lock Station, Log Off, Screensaver, "
                "Monitor Off, Restart, Shut Down, Mute, Unmute, Settings, Help Page, Exit), "
                "the toolbar in cells 0 and 1, the program icon at 256, 48, 32 and 16 and the "
                "tray icon (also 4x) on light and dark ground, the no and yes pictures (also "
                "4x).\n",
                argv[1]);
    return 0;
}
