#pragma once

#include <functional>
#include <optional>

namespace sys {

// The mute state of the default output device, where the system can tell it
// (Core Audio, Vista and later).
class SpeakerMute {
public:
    using Changed = std::function<void(bool muted)>;

    virtual ~SpeakerMute() = default;
    // Empty where there is no output device or the system cannot tell.
    virtual std::optional<bool> Muted() = 0;
    // From now until Unwatch, `changed` runs on a thread of the system's each
    // time the state changes, by this program or any other.
    virtual void Watch(Changed changed) = 0;
    virtual void Unwatch() = 0;
};

} // namespace sys
