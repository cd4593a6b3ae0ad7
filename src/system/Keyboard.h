#pragma once

namespace sys {

// Key events sent into the system's input stream, as if typed.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    // One stroke of the volume-mute key, pressed and released: the system
    // toggles its mute.
    virtual void PressVolumeMuteKey() = 0;
};

} // namespace sys
