#include "app/GlyphStrip.h"

#include <map>
#include <utility>

#include "art/ToBitmap.h"

const toolkit::Bitmap& GlyphStrip(art::Glyph glyph, const art::GlyphPalette& palette) {
    static std::map<std::pair<art::Glyph, art::GlyphPalette>, toolkit::Bitmap> drawn;
    const auto key = std::make_pair(glyph, palette);
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        found = drawn.emplace(key, art::ToBitmap(art::DrawGlyphStrip(glyph, palette))).first;
    }
    return found->second;
}
