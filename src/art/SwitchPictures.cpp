#include "art/SwitchPictures.h"

#include "art/Coverage.h"
#include "art/Shapes.h"

namespace art {

Image DrawNoPicture(const SwitchPalette& palette) {
    Image picture(SwitchPictureSize, SwitchPictureSize, palette.Square);
    for (int i = 0; i < SwitchPictureSize; ++i) {
        picture.At(i, 0) = picture.At(i, SwitchPictureSize - 1) = palette.Frame;
        picture.At(0, i) = picture.At(SwitchPictureSize - 1, i) = palette.Frame;
    }
    return picture;
}

Image DrawYesPicture(const SwitchPalette& palette) {
    Image picture = DrawNoPicture(palette);
    Fill(picture, Polyline({{5.2, 11.6}, {9.2, 15.6}, {16.8, 6.6}}, 1.35), palette.Check);
    return picture;
}

} // namespace art
