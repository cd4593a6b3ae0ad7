#pragma once

#include "system/SpeakerMute.h"

namespace sys {

// A device whose mute the test sets; the volume-mute key does not reach it, so
// a test says what the system did with the key.
class FakeSpeakerMute : public SpeakerMute {
public:
    std::optional<bool> Muted() override { return State; }
    void Watch(Changed changed) override { Watcher = std::move(changed); }
    void Unwatch() override { Watcher = nullptr; }

    // The state changes, as by the key or another program.
    void Change(bool muted) {
        State = muted;
        if (Watcher) {
            Watcher(muted);
        }
    }

    std::optional<bool> State; // no device until a test gives one
    Changed Watcher;
};

} // namespace sys
