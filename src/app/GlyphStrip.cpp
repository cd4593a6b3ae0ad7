#include "app/GlyphStrip.h"

#include <map>
#include <tuple>

#include "art/ToBitmap.h"

namespace app {

const toolkit::Bitmap& GlyphStrip(art::Glyph glyph, int cellSize,
                                  const art::GlyphPalette& palette) {
    static std::map<std::tuple<art::Glyph, int, art::GlyphPalette>, toolkit::Bitmap> strips;
    const std::tuple key{glyph, cellSize, palette};
    auto strip = strips.find(key);
    if (strip == strips.end()) {
        strip =
            strips.emplace(key, art::ToBitmap(art::DrawGlyphStrip(glyph, cellSize, palette))).first;
    }
    return strip->second;
}

} // namespace app
