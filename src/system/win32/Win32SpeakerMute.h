#pragma once

#include <windows.h>

#include <endpointvolume.h>

#include "system/SpeakerMute.h"
#include "win32/ComPointer.h"

namespace sys {

// The default output device's mute through Core Audio. Bound to the device
// that is the default when it is first asked about; on systems without Core Audio (XP) or
// without an output device it tells nothing.
class Win32SpeakerMute : public SpeakerMute {
public:
    Win32SpeakerMute() = default;
    Win32SpeakerMute(const Win32SpeakerMute&) = delete;
    Win32SpeakerMute& operator=(const Win32SpeakerMute&) = delete;
    ~Win32SpeakerMute() override;

    std::optional<bool> Muted() override;
    void Watch(Changed changed) override;
    void Unwatch() override;

private:
    class Listener;

    // Finds the device on the first call; false when there is none to be had.
    bool Open();

    bool opened_ = false;
    win32::ComPointer<IAudioEndpointVolume> volume_;
    Listener* listener_ = nullptr; // registered with the device while watching
};

} // namespace sys
