#pragma once

#include <cstdint>
#include <vector>

#include "art/Image.h"

namespace art {

// An .ico file holding the pictures: each under 256 pixels wide as a 32-bit
// bitmap with alpha, larger ones as PNG.
std::vector<std::uint8_t> EncodeIcoFile(const std::vector<Image>& pictures);

} // namespace art
