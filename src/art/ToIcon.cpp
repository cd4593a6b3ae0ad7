#include "art/ToIcon.h"

namespace art {

toolkit::Icon ToIcon(const Image& picture) {
    return {picture.Width, picture.Height, picture.Pixels};
}

} // namespace art
