#pragma once

#include <vector>

#include "base/Color.h"

namespace toolkit {

// An opaque picture of RGB pixels, rows top to bottom. Copying copies the pixels.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Rgb(255, 255, 255));

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    Color Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    void SetPixel(int x, int y, Color color) { pixels_[std::size_t(y) * width_ + x] = color; }
    const std::vector<Color>& Pixels() const { return pixels_; }

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace toolkit
