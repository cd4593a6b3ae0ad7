#pragma once

#include "art/Glyphs.h"
#include "toolkit/Bitmap.h"

// The toolbar's glyph strip of one glyph in one palette, drawn on first use
// and kept for the process: every toolbar shows the same strips.
const toolkit::Bitmap& GlyphStrip(art::Glyph glyph, const art::GlyphPalette& palette);
