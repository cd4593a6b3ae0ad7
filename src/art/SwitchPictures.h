#pragma once

#include "art/Image.h"

namespace art {

constexpr int SwitchPictureSize = 22;

// The "off" picture of an option switch: a plain light square.
Image DrawNoPicture();
// The "on" picture: the same square with a dark grey check mark.
Image DrawYesPicture();

} // namespace art
