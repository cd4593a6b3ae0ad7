#pragma once

#include "art/Glyphs.h"
#include "toolkit/Bitmap.h"

namespace app {

// The toolbar's glyph strip of one glyph with cells of the given side, in one
// palette, drawn on first use and kept for the process: every toolbar at a scale
// shows the same strips.
const toolkit::Bitmap& GlyphStrip(art::Glyph glyph, int cellSize, const art::GlyphPalette& palette);

} // namespace app
