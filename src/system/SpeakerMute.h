#pragma once

#include <functional>
#include <optional>

namespace sys {

// The mute state of the default output device, where the system can tell it
// (Core Audio, Vista and later).
class SpeakerMute {
public:
    using Changed = std::function<void(bool muted)>;
    using DefaultChanged = std::function<void()>;

    virtual ~SpeakerMute() = default;
    // Empty where there is no output device or the system cannot tell.
    virtual std::optional<bool> Muted() = 0;
    // From now until Unwatch, on threads of the system's: `changed` runs each
    // time the state of the device bound now changes, by this program or any
    // other, and `defaultChanged` each time another device becomes the default
    // output or the last one goes. Reports may repeat the state they had.
    virtual void Watch(Changed changed, DefaultChanged defaultChanged) = 0;
    // Binds to the device that is the default output now, if there is one, and
    // moves the watch over to it. On the watching thread, never on the system's.
    virtual void FollowDefault() = 0;
    virtual void Unwatch() = 0;
};

} // namespace sys
