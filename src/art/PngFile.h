#pragma once

#include <cstdint>
#include <vector>

#include "art/Image.h"

namespace art {

// A .png file of the picture, 8-bit RGBA, each row filtered, the data compressed.
std::vector<std::uint8_t> EncodePngFile(const Image& picture);

} // namespace art
