#pragma once

#include <cstdint>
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
    Color Pixel(int x, int y) const { return Swapped(pixels_[std::size_t(y) * width_ + x]); }
    void SetPixel(int x, int y, Color color) {
        pixels_[std::size_t(y) * width_ + x] = Swapped(color);
    }
    // The pixels row by row, each 0x00RRGGBB, as a 32-bit device-independent
    // bitmap holds them: a back end shows them without converting or copying.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    bool operator==(const Bitmap&) const = default;

private:
    // A colour's red and blue bytes change places, either way.
    static constexpr std::uint32_t Swapped(std::uint32_t c) {
        return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace toolkit
