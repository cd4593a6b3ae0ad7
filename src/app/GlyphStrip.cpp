#include "app/GlyphStrip.h"

#include <map>
#include <utility>

#include "art/ToBitmap.h"

const toolkit::Bitmap& GlyphStrip(art::Glyph glyph, int cellSize) {
    static std::map<std::pair<art::Glyph, int>, toolkit::Bitmap> strips;
    const std::pair key{glyph, cellSize};
    auto strip = strips.find(key);
    if (strip == strips.end()) {
        strip = strips.emplace(key, art::ToBitmap(art::DrawGlyphStrip(glyph, cellSize))).first;
    }
    return strip->second;
}
