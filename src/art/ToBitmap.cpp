#include "art/ToBitmap.h"

namespace art {

toolkit::Bitmap ToBitmap(const Image& picture) {
    toolkit::Bitmap bitmap(picture.Width, picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            bitmap.SetPixel(x, y,
                            Rgb(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)));
        }
    }
    return bitmap;
}

} // namespace art
