#pragma once

#include "art/Glyphs.h"
#include "toolkit/Bitmap.h"

// The toolbar's glyph strips. Drawing them, anti-aliased by supersampling,
// costs more than the rest of start-up together, so it runs on a thread of its
// own while start-up goes on, once per process: every toolbar shows the same
// strips.
namespace glyph_strips {

// Starts the drawing unless it has started already.
void StartDrawing();
// The strip of one glyph; waits for the drawing when it is not done yet.
const toolkit::Bitmap& Strip(art::Glyph glyph);

} // namespace glyph_strips
