#pragma once

#include "base/WindowId.h"

namespace sys {

// The keys a hot key can be made of.
enum class Key { F5 };

// A key with the modifier keys held with it.
struct HotKey {
    bool Control = false;
    bool Alt = false;
    sys::Key Key = sys::Key::F5;
    bool operator==(const HotKey&) const = default;
};

// System-wide hot keys, delivered to a window.
class HotKeys {
public:
    virtual ~HotKeys() = default;
    virtual bool Register(WindowId window, int id, const HotKey& key) = 0;
    virtual void Unregister(WindowId window, int id) = 0;
};

} // namespace sys
