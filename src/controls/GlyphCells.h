#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/Bitmap.h"

namespace controls {

// The pictures of a glyph button's states, square cells of one side: 0 normal,
// 1 pointer over it, 2 pressed, 3 disabled. A cell is drawn when it is first
// asked for, so a toolbar shows its normal cells without having drawn the others.
// Copies share the cells: the process's cache and every button showing the glyph
// hold one set, and a cell, once drawn, never changes.
class GlyphCells {
public:
    using DrawCell = std::function<toolkit::Bitmap(int cell)>;

    GlyphCells() = default;
    // `draw` makes the cell of the index given, `side` pixels square.
    GlyphCells(int count, int side, DrawCell draw);

    int Count() const { return shared_ ? int(shared_->Cells.size()) : 0; }
    int Side() const { return shared_ ? shared_->Side : 0; }
    const toolkit::Bitmap& Cell(int index) const;

private:
    struct Shared {
        int Side;
        DrawCell Draw;
        std::vector<std::optional<toolkit::Bitmap>> Cells;
    };
    std::shared_ptr<Shared> shared_;
};

} // namespace controls
