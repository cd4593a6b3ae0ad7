#pragma once

#include "base/WindowId.h"

namespace sys {

// The system commands a window's default handling carries out.
class SystemCommands {
public:
    virtual ~SystemCommands() = default;
    // Starts the screen saver through the default handling of `window`,
    // bypassing the window's own.
    virtual void StartScreenSaver(WindowId window) = 0;
    // Sends the display-off command to `window`, whose default handling turns
    // the displays off.
    virtual void TurnDisplayOff(WindowId window) = 0;
    // Brings the displays back on, as after a wake-up that the system made
    // without turning them on.
    virtual void TurnDisplayOn() = 0;
};

} // namespace sys
