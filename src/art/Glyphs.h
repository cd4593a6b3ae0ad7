#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "art/Image.h"

namespace art {

// The toolbar's button symbols.
enum class Glyph {
    StandBy,
    Hibernate,
    LockStation,
    LogOff,
    Screensaver,
    MonitorOff,
    Restart,
    ShutDown,
    Speaker,      // sound on: a loudspeaker with sound waves
    SpeakerMuted, // a loudspeaker with a cross
    Settings,
    HelpPage,
    Exit,
};

inline constexpr std::array AllGlyphs{
    Glyph::StandBy,    Glyph::Hibernate, Glyph::LockStation, Glyph::LogOff,  Glyph::Screensaver,
    Glyph::MonitorOff, Glyph::Restart,   Glyph::ShutDown,    Glyph::Speaker, Glyph::SpeakerMuted,
    Glyph::Settings,   Glyph::HelpPage,  Glyph::Exit};

constexpr int GlyphCellSize = 55;
constexpr int GlyphCellCount = 4;
// 0xAARRGGBB: the toolbar's colour under every symbol, and the ink of each cell
// (normal, pointer over, pressed, disabled).
constexpr std::uint32_t GlyphBackground = 0xFFE6E6E6;
inline constexpr std::array<std::uint32_t, GlyphCellCount> GlyphInks{0xFF737373, 0xFF003364,
                                                                     0xFF001747, 0xFFD0D0D0};

// The colours a strip is drawn in, 0xAARRGGBB: our own look, or the system's
// under high contrast.
struct GlyphPalette {
    std::uint32_t Background = GlyphBackground;
    std::array<std::uint32_t, GlyphCellCount> Inks = GlyphInks;
    auto operator<=>(const GlyphPalette&) const = default;
};

// An opaque strip of four square cells side by side, the symbol in each cell's
// ink. The symbols are designed on 55-pixel cells; at another size they are
// drawn afresh at that size, never stretched.
Image DrawGlyphStrip(Glyph glyph, int cellSize = GlyphCellSize, const GlyphPalette& palette = {});
// One cell of that strip alone, the same pixels, for a picture that is drawn only
// when its state is first shown.
Image DrawGlyphCell(Glyph glyph, int cell, int cellSize = GlyphCellSize,
                    const GlyphPalette& palette = {});

} // namespace art
