#pragma once

#include "art/Image.h"
#include "toolkit/Bitmap.h"

namespace art {

// The picture as a toolkit bitmap; opaque pictures only, alpha is dropped.
toolkit::Bitmap ToBitmap(const Image& picture);

} // namespace art
