#include "toolkit/Bitmap.h"

#include <algorithm>

namespace toolkit {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * height_, Swapped(fill)) {}

} // namespace toolkit
