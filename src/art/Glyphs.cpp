#include "art/Glyphs.h"

#include "art/Coverage.h"
#include "art/Shapes.h"

namespace art {

namespace {

// Every symbol is drawn on the same grid: a 55-pixel cell, centre (27.5, 27.5),
// strokes about 3.5 pixels wide, so the twelve buttons look like one set.
constexpr Vec Centre{27.5, 27.5};
constexpr double Stroke = 3.6;
constexpr double Half = Stroke / 2;

Shape Ring() {
    return Outline(Circle(Centre, 24), Stroke);
}

// Room inside the ring for its content, with a clear gap to the ring.
Shape InsideRing() {
    return Circle(Centre, 24 - Stroke - 2.2);
}

Shape StandBy() {
    return Union({Ring(), Box({22.2, 27.5}, 2.9, 10, 1.4), Box({32.8, 27.5}, 2.9, 10, 1.4)});
}

Shape Hibernate() {
    const Shape moon = Subtract(Circle({26, 28.5}, 20), Circle({36.5, 20}, 17.5));
    return Union({moon, Star({38, 28}, 4.8, 1.6, 4), Star({45, 17.5}, 3.1, 1.05, 4)});
}

Shape LockStation() {
    const Shape body = Box({27.5, 32}, 10.5, 8, 2);
    const Shape keyhole = Union({Circle({27.5, 30.5}, 2.4), Box({27.5, 34}, 1.1, 3.2)});
    const Shape shackle = Union({Arc({27.5, 22.5}, 6.2, 180, 360, Half * 0.95),
                                 Capsule({21.3, 22.5}, {21.3, 25}, Half * 0.95),
                                 Capsule({33.7, 22.5}, {33.7, 25}, Half * 0.95)});
    return Union({Ring(), Subtract(body, keyhole), shackle});
}

Shape LogOff() {
    const Vec head{27.5, 20.5};
    const Shape shoulders = Intersection(Box({27.5, 45}, 14, 13, 12), InsideRing());
    return Union({Ring(), Circle(head, 6.8), Subtract(shoulders, Circle(head, 9.2))});
}

Shape Monitor() {
    const Shape screen = Outline(Box({27.5, 23}, 21, 15, 3.2), Stroke);
    const Shape neck = Box({27.5, 41}, 3.2, 3.4);
    const Shape base = Box({27.5, 45.5}, 11, 1.9, 1.9);
    return Union({screen, neck, base});
}

Shape Screensaver() {
    return Union({Monitor(), Star({21.5, 20}, 6.8, 2.1, 4), Star({32.5, 27.5}, 4.8, 1.5, 4),
                  Star({34, 15.5}, 3, 1.0, 4)});
}

Shape MonitorOff() {
    const double d = 6.2;
    const Vec c{27.5, 23};
    return Union({Monitor(), Capsule({c.X - d, c.Y - d}, {c.X + d, c.Y + d}, Half),
                  Capsule({c.X - d, c.Y + d}, {c.X + d, c.Y - d}, Half)});
}

Shape Restart() {
    const Vec c{27.5, 28.5};
    const double r = 16.5;
    const double end = 245; // the arrow's head, top left, pointing clockwise
    const Shape arc = Arc(c, r, -35, end - 6, 2.1);
    const Vec tip = PointOnCircle(c, r, end + 24);
    const Vec outer = PointOnCircle(c, r + 7.2, end - 8);
    const Vec inner = PointOnCircle(c, r - 7.2, end - 8);
    return Union({arc, Grow(Polygon({tip, outer, inner}), 0.7)});
}

Shape ShutDown() {
    const Vec c{27.5, 29.5};
    return Union({Arc(c, 16.5, -50, 230, 2.1), Capsule({27.5, 8.5}, {27.5, 27}, 2.1)});
}

Shape Loudspeaker() {
    const Shape magnet = Box({12.5, 27.5}, 4, 6.2, 1.2);
    const Shape cone = Grow(Polygon({{16, 21.8}, {26, 13}, {26, 42}, {16, 33.2}}), 0.8);
    return Union({magnet, cone});
}

Shape Speaker() {
    const Vec c{26, 27.5};
    return Union({Loudspeaker(), Arc(c, 7.5, -42, 42, Half * 0.9),
                  Arc(c, 13.5, -46, 46, Half * 0.9), Arc(c, 19.5, -48, 48, Half * 0.9)});
}

Shape SpeakerMuted() {
    const Vec c{39.5, 27.5};
    const double d = 7.2;
    return Union({Loudspeaker(), Capsule({c.X - d, c.Y - d}, {c.X + d, c.Y + d}, Half),
                  Capsule({c.X - d, c.Y + d}, {c.X + d, c.Y - d}, Half)});
}

Shape Settings() {
    // Eight teeth around a wheel with a hole in the middle.
    const Shape tooth = Grow(Polygon({{24.5, 6.2}, {30.5, 6.2}, {32, 14}, {23, 14}}), 0.9);
    const Shape teeth =
        Union({tooth, Rotate(tooth, Centre, 45), Rotate(tooth, Centre, 90),
               Rotate(tooth, Centre, 135), Rotate(tooth, Centre, 180), Rotate(tooth, Centre, 225),
               Rotate(tooth, Centre, 270), Rotate(tooth, Centre, 315)});
    return Subtract(Union({Circle(Centre, 15), teeth}), Circle(Centre, 6.3));
}

Shape HelpPage() {
    const Vec c{27.5, 21.5};
    const double r = 6.6;
    const Vec hookEnd = PointOnCircle(c, r, 35);
    const Shape hook =
        Union({Arc(c, r, 175, 395, 2.2), Polyline({hookEnd, {27.5, 28.5}, {27.5, 31.5}}, 2.2)});
    return Union({Ring(), hook, Circle({27.5, 38}, 2.6)});
}

Shape Exit() {
    const Shape shaft = Capsule({15.5, 27.5}, {32, 27.5}, 2.1);
    const Shape head = Grow(Polygon({{40.5, 27.5}, {29.5, 17.5}, {29.5, 37.5}}), 0.8);
    return Union({Ring(), shaft, head});
}

Shape SymbolOf(Glyph glyph) {
    switch (glyph) {
    case Glyph::StandBy:
        return StandBy();
    case Glyph::Hibernate:
        return Hibernate();
    case Glyph::LockStation:
        return LockStation();
    case Glyph::LogOff:
        return LogOff();
    case Glyph::Screensaver:
        return Screensaver();
    case Glyph::MonitorOff:
        return MonitorOff();
    case Glyph::Restart:
        return Restart();
    case Glyph::ShutDown:
        return ShutDown();
    case Glyph::Speaker:
        return Speaker();
    case Glyph::SpeakerMuted:
        return SpeakerMuted();
    case Glyph::Settings:
        return Settings();
    case Glyph::HelpPage:
        return HelpPage();
    case Glyph::Exit:
        return Exit();
    }
    return Circle(Centre, 0);
}

// The symbol's coverage of a cell of the given side.
Coverage SymbolCoverage(Glyph glyph, int cellSize) {
    return Cover(cellSize, cellSize, Magnify(SymbolOf(glyph), double(cellSize) / GlyphCellSize));
}

Image InkCell(const Coverage& symbol, std::uint32_t background, std::uint32_t ink) {
    Image cell(symbol.Width, symbol.Height, background);
    Fill(cell, symbol, ink);
    return cell;
}

} // namespace

Image DrawGlyphStrip(Glyph glyph, int cellSize, const GlyphPalette& palette) {
    const Coverage symbol = SymbolCoverage(glyph, cellSize);
    Image strip(cellSize * GlyphCellCount, cellSize, palette.Background);
    for (int cell = 0; cell < GlyphCellCount; ++cell) {
        const Image ink = InkCell(symbol, palette.Background, palette.Inks[cell]);
        for (int y = 0; y < cellSize; ++y) {
            for (int x = 0; x < cellSize; ++x) {
                strip.At(cell * cellSize + x, y) = ink.At(x, y);
            }
        }
    }
    return strip;
}

Image DrawGlyphCell(Glyph glyph, int cell, int cellSize, const GlyphPalette& palette) {
    return InkCell(SymbolCoverage(glyph, cellSize), palette.Background, palette.Inks[cell]);
}

} // namespace art
