#pragma once

#include "art/Image.h"

namespace art {

// The program's icon at one size: a blue round badge with a power symbol.
Image DrawProgramIcon(int size);

} // namespace art
