#pragma once

#include "art/Image.h"
#include "toolkit/Icon.h"

namespace art {

// The picture as a toolkit icon, alpha kept.
toolkit::Icon ToIcon(const Image& picture);

} // namespace art
