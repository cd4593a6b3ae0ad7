#pragma once

#include <windows.h>

#include <endpointvolume.h>
#include <mmdeviceapi.h>

#include "system/SpeakerMute.h"
#include "win32/ComPointer.h"

namespace sys {

// The default output device's mute through Core Audio: bound to the device that
// is the default console output when it is made, and to the next one each time
// FollowDefault is called. On systems without Core Audio (XP), or while there is
// no output device, it tells nothing.
class Win32SpeakerMute : public SpeakerMute {
public:
    Win32SpeakerMute(); // on the system's devices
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

    void Bind();

    win32::ComPointer<IMMDeviceEnumerator> devices_;
    win32::ComPointer<IAudioEndpointVolume> volume_; // empty while there is no default
    // Registered with the bound device and with the enumerator while watching.
    VolumeListener* volumeListener_ = nullptr;
    DeviceListener* deviceListener_ = nullptr;
};

} // namespace sys
