#include "toolkit/Bitmap.h"

#include <algorithm>

namespace toolkit {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * height_, fill) {}

Bitmap Bitmap::Section(int left, int top, int width, int height) const {
    Bitmap section(width, height);
    for (int y = 0; y < section.height_; ++y) {
        for (int x = 0; x < section.width_; ++x) {
            const int sx = left + x;
            const int sy = top + y;
            if (sx >= 0 && sx < width_ && sy >= 0 && sy < height_) {
                section.SetPixel(x, y, Pixel(sx, sy));
            }
        }
    }
    return section;
}

} // namespace toolkit
