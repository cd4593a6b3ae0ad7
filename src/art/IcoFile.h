#pragma once

#include <cstdint>
#include <vector>

#include "art/Image.h"

namespace art {

// An .ico file holding the pictures, each as a 32-bit bitmap with alpha.
std::vector<std::uint8_t> EncodeIcoFile(const std::vector<Image>& pictures);

} // namespace art
