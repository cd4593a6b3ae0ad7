#pragma once

#include <windows.h>

#include "toolkit/Key.h"
#include "toolkit/Mouse.h"

namespace toolkit {

inline Key KeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_TAB:
        return Key::Tab;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_SPACE:
        return Key::Space;
    case VK_RETURN:
        return Key::Enter;
    case VK_DELETE:
        return Key::Delete;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_PRIOR:
        return Key::PageUp;
    case VK_NEXT:
        return Key::PageDown;
    case VK_APPS:
        return Key::ContextMenu;
    default:
        return Key::Other;
    }
}

// The modifier keys held now, for a key message being handled.
inline ShiftState HeldModifiers() {
    ShiftState shift = ShiftState::None;
    // The high bit of the result means held, which makes the value negative; the low bit is only
    // the toggle state. The state belongs to the message being handled, not to the moment of the
    // call.
    if (::GetKeyState(VK_SHIFT) < 0) {
        shift = shift | ShiftState::Shift;
    }
    if (::GetKeyState(VK_CONTROL) < 0) {
        shift = shift | ShiftState::Ctrl;
    }
    if (::GetKeyState(VK_MENU) < 0) {
        shift = shift | ShiftState::Alt;
    }
    return shift;
}

} // namespace toolkit
