#pragma once

#include <string>

#include "base/Color.h"

namespace toolkit {

// A font by face name and character height in pixels at 96 DPI, which a form
// shows at its scale.
struct Font {
    std::wstring Name = L"Tahoma";
    int Height = 11;
    ::Color Color = Rgb(0, 0, 0);
    bool operator==(const Font&) const = default;
};

} // namespace toolkit
