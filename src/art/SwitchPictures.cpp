#include "art/SwitchPictures.h"

#include "art/Coverage.h"
#include "art/Shapes.h"

namespace art {

namespace {

constexpr std::uint32_t Square = 0xFFF0F0F0;
constexpr std::uint32_t Check = 0xFF666666;

} // namespace

Image DrawNoPicture(int size) {
    return Image(size, size, Square);
}

Image DrawYesPicture(int size) {
    Image picture = DrawNoPicture(size);
    const Shape check = Polyline({{5.2, 11.6}, {9.2, 15.6}, {16.8, 6.6}}, 1.35);
    Fill(picture, Magnify(check, double(size) / SwitchPictureSize), Check);
    return picture;
}

} // namespace art
