#pragma once

namespace toolkit {

// The keys the toolkit's controls react to; every other key is Other.
enum class Key {
    Tab,
    Escape,
    Space,
    Enter,
    Delete,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    // The menu key, or Shift+F10.
    ContextMenu,
    Other,
};

} // namespace toolkit
