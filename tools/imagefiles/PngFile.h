#pragma once

#include <cstdint>
#include <vector>

#include "art/Image.h"

namespace art {

// The picture as a .png file, 8-bit RGBA, written by libpng as small as it can: it is
// also what the exe's icon frames are.
std::vector<std::uint8_t> EncodePngFile(const Image& picture);

// The picture a .png file holds, read by libpng; throws std::runtime_error if
// libpng cannot read it.
Image DecodePngFile(const std::vector<std::uint8_t>& file);

} // namespace art
