#include "system/win32/Win32SpeakerMute.h"

#include <mutex>
#include <utility>

#include "win32/ComApartment.h"
#include "win32/ComObject.h"

namespace sys {

namespace {

// A handler the audio service calls on threads of its own, swapped under a lock:
// once Forget returns, it never runs again.
template <class Function> class GuardedHandler {
public:
    explicit GuardedHandler(Function function) : function_(std::move(function)) {}

    void Forget() {
        std::lock_guard lock(mutex_);
        function_ = nullptr;
    }
    template <class... Arguments> void operator()(Arguments... arguments) {
        std::lock_guard lock(mutex_);
        if (function_) {
            function_(arguments...);
        }
    }

private:
    std::mutex mutex_;
    Function function_;
};

win32::ComPointer<IMMDeviceEnumerator> SystemDevices() {
    win32::ComPointer<IMMDeviceEnumerator> devices;
    win32::ComApartment::CreateInstance(__uuidof(MMDeviceEnumerator),
                                        __uuidof(IMMDeviceEnumerator), devices.Out());
    return devices;
}

} // namespace

class Win32SpeakerMute::VolumeListener final
    : public win32::ComObject<IAudioEndpointVolumeCallback,
                              __uuidof(IAudioEndpointVolumeCallback)> {
public:
    explicit VolumeListener(Changed changed) : changed_(std::move(changed)) {}
    void Forget() { changed_.Forget(); }

    HRESULT STDMETHODCALLTYPE OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data) override {
        if (data) {
            changed_(data->bMuted != FALSE);
        }
        return S_OK;
    }

private:
    GuardedHandler<Changed> changed_;
};

// Only the default console output matters: that is the device the mute key acts on.
class Win32SpeakerMute::DeviceListener final
    : public win32::ComObject<IMMNotificationClient, __uuidof(IMMNotificationClient)> {
public:
    explicit DeviceListener(DefaultChanged defaultChanged)
        : defaultChanged_(std::move(defaultChanged)) {}
    void Forget() { defaultChanged_.Forget(); }

    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR) override {
        if (flow == eRender && role == eConsole) {
            defaultChanged_();
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) override {
        return S_OK;
    }

private:
    GuardedHandler<DefaultChanged> defaultChanged_;
};

Win32SpeakerMute::Win32SpeakerMute() = default;

Win32SpeakerMute::Win32SpeakerMute(win32::ComPointer<IMMDeviceEnumerator> devices)
    : opened_(true), devices_(std::move(devices)) {
    if (devices_) {
        Bind();
    }
}

bool Win32SpeakerMute::Open() {
    if (!opened_) {
        opened_ = true;
        devices_ = SystemDevices();
        if (devices_) {
            Bind();
        }
    }
    return bool(devices_);
}

Win32SpeakerMute::~Win32SpeakerMute() {
    Unwatch();
}

void Win32SpeakerMute::Bind() {
    win32::ComPointer<IMMDevice> device;
    if (SUCCEEDED(devices_->GetDefaultAudioEndpoint(eRender, eConsole,
                                                    reinterpret_cast<IMMDevice**>(device.Out())))) {
        device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_INPROC_SERVER, nullptr,
                         volume_.Out());
    }
}

std::optional<bool> Win32SpeakerMute::Muted() {
    BOOL muted = FALSE;
    if (!Open() || !volume_ || FAILED(volume_->GetMute(&muted))) {
        return std::nullopt;
    }
    return muted != FALSE;
}

void Win32SpeakerMute::Watch(Changed changed, DefaultChanged defaultChanged) {
    Unwatch();
    if (!Open()) {
        return;
    }
    volumeListener_ = new VolumeListener(std::move(changed));
    if (volume_) {
        volume_->RegisterControlChangeNotify(volumeListener_);
    }
    deviceListener_ = new DeviceListener(std::move(defaultChanged));
    devices_->RegisterEndpointNotificationCallback(deviceListener_);
}

void Win32SpeakerMute::FollowDefault() {
    if (!Open()) {
        return;
    }
    if (volume_ && volumeListener_) {
        volume_->UnregisterControlChangeNotify(volumeListener_);
    }
    volume_.Reset();
    Bind();
    if (volume_ && volumeListener_) {
        volume_->RegisterControlChangeNotify(volumeListener_);
    }
}

void Win32SpeakerMute::Unwatch() {
    if (!volumeListener_) {
        return;
    }
    deviceListener_->Forget();
    devices_->UnregisterEndpointNotificationCallback(deviceListener_);
    deviceListener_->Release();
    deviceListener_ = nullptr;
    volumeListener_->Forget();
    if (volume_) {
        volume_->UnregisterControlChangeNotify(volumeListener_);
    }
    volumeListener_->Release();
    volumeListener_ = nullptr;
}

} // namespace sys
