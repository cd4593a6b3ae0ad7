#pragma once

#include "art/Glyphs.h"
#include "controls/GlyphCells.h"

namespace app {

// The toolbar's glyph of one symbol, with cells of the given side, in one
// palette. Kept for the process, so every toolbar at a scale shares it; each
// cell is drawn when a button first shows it.
controls::GlyphCells ToolbarGlyph(art::Glyph glyph, int side, const art::GlyphPalette& palette);

} // namespace app
