#include "system/win32/Win32SpeakerMute.h"

#include <mmdeviceapi.h>

#include <mutex>

#include "win32/ComApartment.h"
#include "win32/ComObject.h"

namespace sys {

// Called by the audio service on threads of its own, so the handler is swapped
// under a lock: once Unwatch returns, the handler never runs again.
class Win32SpeakerMute::Listener final
    : public win32::ComObject<IAudioEndpointVolumeCallback,
                              __uuidof(IAudioEndpointVolumeCallback)> {
public:
    explicit Listener(Changed changed) : changed_(std::move(changed)) {}

    void Forget() {
        std::lock_guard lock(mutex_);
        changed_ = nullptr;
    }

    HRESULT STDMETHODCALLTYPE OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data) override {
        if (data) {
            std::lock_guard lock(mutex_);
            if (changed_) {
                changed_(data->bMuted != FALSE);
            }
        }
        return S_OK;
    }

private:
    std::mutex mutex_;
    Changed changed_;
};

// On first use: the audio service and its libraries are no part of the start.
bool Win32SpeakerMute::Open() {
    if (opened_) {
        return bool(volume_);
    }
    opened_ = true;
    win32::ComPointer<IMMDeviceEnumerator> devices;
    if (FAILED(win32::ComApartment::CreateInstance(__uuidof(MMDeviceEnumerator),
                                                   __uuidof(IMMDeviceEnumerator), devices.Out()))) {
        return false;
    }
    win32::ComPointer<IMMDevice> device;
    if (FAILED(devices->GetDefaultAudioEndpoint(eRender, eConsole,
                                                reinterpret_cast<IMMDevice**>(device.Out())))) {
        return false;
    }
    device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_INPROC_SERVER, nullptr, volume_.Out());
    return bool(volume_);
}

Win32SpeakerMute::~Win32SpeakerMute() {
    Unwatch();
}

std::optional<bool> Win32SpeakerMute::Muted() {
    BOOL muted = FALSE;
    if (!Open() || FAILED(volume_->GetMute(&muted))) {
        return std::nullopt;
    }
    return muted != FALSE;
}

void Win32SpeakerMute::Watch(Changed changed) {
    Unwatch();
    if (!Open()) {
        return;
    }
    listener_ = new Listener(std::move(changed));
    if (FAILED(volume_->RegisterControlChangeNotify(listener_))) {
        listener_->Release();
        listener_ = nullptr;
    }
}

void Win32SpeakerMute::Unwatch() {
    if (!listener_) {
        return;
    }
    listener_->Forget();
    volume_->UnregisterControlChangeNotify(listener_);
    listener_->Release();
    listener_ = nullptr;
}

} // namespace sys
