#include "art/SwitchPictures.h"

#include "art/Coverage.h"
#include "art/Shapes.h"

namespace art {

Image DrawNoPicture(int size, const SwitchPalette& palette) {
    Image picture(size, size, palette.Square);
    for (int i = 0; i < size; ++i) {
        picture.At(i, 0) = picture.At(i, size - 1) = palette.Frame;
        picture.At(0, i) = picture.At(size - 1, i) = palette.Frame;
    }
    return picture;
}

Image DrawYesPicture(int size, const SwitchPalette& palette) {
    Image picture = DrawNoPicture(size, palette);
    const Shape check = Polyline({{5.2, 11.6}, {9.2, 15.6}, {16.8, 6.6}}, 1.35);
    Fill(picture, Magnify(check, double(size) / SwitchPictureSize), palette.Check);
    return picture;
}

} // namespace art
