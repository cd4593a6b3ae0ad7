/*
 * Looks up glyph cells by glyph, side and palette, and builds an entry only when no equal one is
 * kept.
 */
#include "app/ToolbarGlyph.h"

#include <map>
#include <tuple>

#include "art/ToBitmap.h"

namespace app {

controls::GlyphCells ToolbarGlyph(art::Glyph glyph, int side, const art::GlyphPalette& palette) {
    static std::map<std::tuple<art::Glyph, int, art::GlyphPalette>, controls::GlyphCells> glyphs;
    const std::tuple key{glyph, side, palette};
    auto found = glyphs.find(key);
    if (found == glyphs.end()) {
        // Captured by value: a cell may be drawn after this call, when the caller's palette is
        // gone.
        controls::GlyphCells cells(art::GlyphCellCount, side, [=](int cell) {
            return art::ToBitmap(art::DrawGlyphCell(glyph, cell, side, palette));
        });
        found = glyphs.emplace(key, std::move(cells)).first;
    }
    return found->second;
}

} // namespace app
