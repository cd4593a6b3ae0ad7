#pragma once

#include "art/Image.h"

namespace art {

constexpr int SwitchPictureSize = 22;

// The "off" picture of an option switch: a plain light square.
Image DrawNoPicture(int size = SwitchPictureSize);
// The "on" picture: the same square with a dark grey check mark, drawn at the size.
Image DrawYesPicture(int size = SwitchPictureSize);

} // namespace art
