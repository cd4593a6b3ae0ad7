#pragma once

#include "system/SpeakerMute.h"

namespace sys {

// A device whose mute the test sets; the volume-mute key does not reach it, so
// a test says what the system did with the key.
class FakeSpeakerMute : public SpeakerMute {
public:
    std::optional<bool> Muted() override { return State; }
    void Watch(Changed changed, DefaultChanged defaultChanged) override {
        Watcher = std::move(changed);
        DefaultWatcher = std::move(defaultChanged);
    }
    void FollowDefault() override { State = DefaultState; }
    void Unwatch() override {
        Watcher = nullptr;
        DefaultWatcher = nullptr;
    }

    // The state changes, as by the key or another program; reported as the
    // system does, also when it stays the same (a volume step).
    void Change(bool muted) {
        State = muted;
        if (Watcher) {
            Watcher(muted);
        }
    }
    // Another device becomes the default, in the given state; none when empty.
    // The state shown stays the old device's until the program follows.
    void ChangeDefault(std::optional<bool> muted) {
        DefaultState = muted;
        if (DefaultWatcher) {
            DefaultWatcher();
        }
    }

    std::optional<bool> State;        // no device until a test gives one
    std::optional<bool> DefaultState; // the default device's, once it changed
    Changed Watcher;
    DefaultChanged DefaultWatcher;
};

} // namespace sys
