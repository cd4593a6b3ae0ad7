#pragma once

#include <windows.h>

#include <endpointvolume.h>
#include <mmdeviceapi.h>

#include "system/SpeakerMute.h"
#include "win32/ComPointer.h"

namespace sys {

// The default output device's mute through Core Audio: bound, when first asked, to
// the device that is the default console output then, and to the next one each time
// FollowDefault is called. On systems without Core Audio (XP), or while there is
// no output device, it tells nothing.
class Win32SpeakerMute : public SpeakerMute {
public:
    Win32SpeakerMute(); // on the system's devices, found on first use
    explicit Win32SpeakerMute(win32::ComPointer<IMMDeviceEnumerator> devices);
    Win32SpeakerMute(const Win32SpeakerMute&) = delete;
    Win32SpeakerMute& operator=(const Win32SpeakerMute&) = delete;
    ~Win32SpeakerMute() override;

    std::optional<bool> Muted() override;
    void Watch(Changed changed, DefaultChanged defaultChanged) override;
    void FollowDefault() override;
    void Unwatch() override;

private:
    class VolumeListener;
    class DeviceListener;

    // Finds the devices on the first call, so that the audio service and its
    // libraries are no part of the start; false when there are none to be had.
    bool Open();
    void Bind();

    bool opened_ = false;

    win32::ComPointer<IMMDeviceEnumerator> devices_;
    win32::ComPointer<IAudioEndpointVolume> volume_; // empty while there is no default
    // Registered with the bound device and with the enumerator while watching.
    VolumeListener* volumeListener_ = nullptr;
    DeviceListener* deviceListener_ = nullptr;
};

} // namespace sys
