#pragma once

#include <cstdint>
#include <vector>

#include "art/Image.h"

namespace art {

// Which Windows reads the icon: XP reads only bitmaps (and skips a PNG frame), Vista
// and later read a PNG in a frame of any size.
enum class IcoReader { Xp, Vista };

// An .ico file holding the pictures, each as a PNG or as a 32-bit bitmap with alpha,
// the same pixels either way. For XP the frames under 256 pixels wide are bitmaps and
// the larger ones PNG, which XP leaves to Vista and later; for Vista every frame is a
// PNG, a third of the bitmap's size or less.
std::vector<std::uint8_t> EncodeIcoFile(const std::vector<Image>& pictures, IcoReader reader);

} // namespace art
