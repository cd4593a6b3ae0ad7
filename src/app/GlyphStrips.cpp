#include "app/GlyphStrips.h"

#include <future>
#include <map>

#include "art/ToBitmap.h"

namespace glyph_strips {

namespace {

using Strips = std::map<art::Glyph, toolkit::Bitmap>;

const std::shared_future<Strips>& Drawing() {
    static const std::shared_future<Strips> drawing = std::async(std::launch::async, [] {
        Strips drawn;
        for (art::Glyph each : art::AllGlyphs) {
            drawn[each] = art::ToBitmap(art::DrawGlyphStrip(each));
        }
        return drawn;
    });
    return drawing;
}

} // namespace

void StartDrawing() {
    Drawing();
}

const toolkit::Bitmap& Strip(art::Glyph glyph) {
    return Drawing().get().at(glyph);
}

} // namespace glyph_strips
