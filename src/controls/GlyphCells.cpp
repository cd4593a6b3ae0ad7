#include "controls/GlyphCells.h"

#include <algorithm>
#include <utility>

namespace controls {

GlyphCells::GlyphCells(int count, int side, DrawCell draw)
    : shared_(std::make_shared<Shared>(
          Shared{std::max(side, 0), std::move(draw),
                 std::vector<std::optional<toolkit::Bitmap>>(std::size_t(std::max(count, 0)))})) {}

const toolkit::Bitmap& GlyphCells::Cell(int index) const {
    std::optional<toolkit::Bitmap>& cell = shared_->Cells.at(std::size_t(index));
    if (!cell) {
        cell = shared_->Draw(index);
    }
    return *cell;
}

} // namespace controls
