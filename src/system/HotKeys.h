#pragma once

#include "base/WindowId.h"

namespace sys {

namespace HotKeyModifier {
constexpr unsigned Alt = 0x0001;
constexpr unsigned Control = 0x0002;
} // namespace HotKeyModifier

namespace VirtualKey {
constexpr unsigned F5 = 0x74;
} // namespace VirtualKey

// System-wide hot keys, delivered to a window.
class HotKeys {
public:
    virtual ~HotKeys() = default;
    virtual bool Register(WindowId window, int id, unsigned modifiers, unsigned key) = 0;
    virtual void Unregister(WindowId window, int id) = 0;
};

} // namespace sys
