#include "art/SwitchPictures.h"

#include "art/Coverage.h"
#include "art/Shapes.h"

namespace art {

namespace {

constexpr std::uint32_t Square = 0xFFF0F0F0;
constexpr std::uint32_t Check = 0xFF666666;

} // namespace

Image DrawNoPicture() {
    return Image(SwitchPictureSize, SwitchPictureSize, Square);
}

Image DrawYesPicture() {
    Image picture = DrawNoPicture();
    Fill(picture, Polyline({{5.2, 11.6}, {9.2, 15.6}, {16.8, 6.6}}, 1.35), Check);
    return picture;
}

} // namespace art
