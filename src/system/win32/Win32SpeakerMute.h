#pragma once

#include <windows.h>

#include <endpointvolume.h>

#include "system/SpeakerMute.h"
#include "win32/ComPointer.h"

namespace sys {

// The default output device's mute through Core Audio. Bound to the device
// that is the default when it is made; on systems without Core Audio (XP) or
// without an output device it tells nothing.
class Win32SpeakerMute : public SpeakerMute {
public:
    Win32SpeakerMute();
    Win32SpeakerMute(const Win32SpeakerMute&) = delete;
    Win32SpeakerMute& operator=(const Win32SpeakerMute&) = delete;
    ~Win32SpeakerMute() override;

    std::optional<bool> Muted() override;
    void Watch(Changed changed) override;
    void Unwatch() override;

private:
    class Listener;

    win32::ComPointer<IAudioEndpointVolume> volume_;
    Listener* listener_ = nullptr; // registered with the device while watching
};

} // namespace sys
