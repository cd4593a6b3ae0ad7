#include "app/GlyphStrip.h"

#include <map>

#include "art/ToBitmap.h"

const toolkit::Bitmap& GlyphStrip(art::Glyph glyph) {
    static const auto strips = [] {
        std::map<art::Glyph, toolkit::Bitmap> drawn;
        for (art::Glyph each : art::AllGlyphs) {
            drawn[each] = art::ToBitmap(art::DrawGlyphStrip(each));
        }
        return drawn;
    }();
    return strips.at(glyph);
}
