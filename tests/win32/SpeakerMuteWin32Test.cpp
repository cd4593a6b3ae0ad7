#include <gtest/gtest.h>

#include <windows.h>

#include <endpointvolume.h>
#include <mmdeviceapi.h>

#include <future>
#include <memory>
#include <vector>

#include "system/win32/Win32SpeakerMute.h"
#include "win32/ComObject.h"
#include "win32/ComApartment.h"
#include "win32/ComPointer.h"

namespace {

// The default output device's volume control, as another program holds it.
bool OpenDefaultDevice(win32::ComPointer<IAudioEndpointVolume>& volume) {
    win32::ComPointer<IMMDeviceEnumerator> devices;
    win32::ComPointer<IMMDevice> device;
    return SUCCEEDED(::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                        __uuidof(IMMDeviceEnumerator), devices.Out())) &&
           SUCCEEDED(devices->GetDefaultAudioEndpoint(
               eRender, eConsole, reinterpret_cast<IMMDevice**>(device.Out()))) &&
           SUCCEEDED(device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_INPROC_SERVER, nullptr,
                                      volume.Out()));
}

// Without a device (Wine on a machine without sound) the toolbar keeps its own
// toggle; with one, a change made by another program is reported with its state,
// also after the watch has moved to the default device again.
TEST(SpeakerMuteWin32, TellsTheDefaultDevicesMuteAndItsChangesOrNothingWithoutOne) {
    win32::ComApartment com;
    ASSERT_TRUE(win32::ComApartment::Enter());
    sys::Win32SpeakerMute speaker;
    win32::ComPointer<IAudioEndpointVolume> other;
    const bool deviceFound = OpenDefaultDevice(other);
    const std::optional<bool> before = speaker.Muted();
    ASSERT_EQ(before.has_value(), deviceFound);

    std::promise<bool> reported;
    std::once_flag once;
    speaker.Watch([&](bool muted) { std::call_once(once, [&] { reported.set_value(muted); }); },
                  [] {});
    speaker.FollowDefault();
    if (!deviceFound) {
        EXPECT_EQ(speaker.Muted(), std::nullopt);
        speaker.Unwatch();
        return;
    }
    ASSERT_HRESULT_SUCCEEDED(other->SetMute(!*before, nullptr));
    std::future<bool> report = reported.get_future();
    ASSERT_EQ(report.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(report.get(), !*before);
    EXPECT_EQ(speaker.Muted(), !*before);
    speaker.Unwatch();
    other->SetMute(*before, nullptr);
}

// --- a seam: output devices that the test plugs in and takes away ---------------

template <class Object> struct Releaser {
    void operator()(Object* object) const { object->Release(); }
};
template <class Object> using Held = std::unique_ptr<Object, Releaser<Object>>;

// A device's volume control: its mute, and the listener registered with it.
class FakeVolume final
    : public win32::ComObject<IAudioEndpointVolume, __uuidof(IAudioEndpointVolume)> {
public:
    explicit FakeVolume(bool muted) : muted_(muted) {}

    // The state changes; the listener hears of it, as on the system's thread.
    void Change(bool muted) {
        muted_ = muted;
        AUDIO_VOLUME_NOTIFICATION_DATA data{};
        data.bMuted = muted;
        if (listener_) {
            listener_->OnNotify(&data);
        }
    }
    IAudioEndpointVolumeCallback* Listener() const { return listener_; }

    HRESULT STDMETHODCALLTYPE
    RegisterControlChangeNotify(IAudioEndpointVolumeCallback* listener) override {
        listener_ = listener;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* listener) override {
        if (listener != listener_) {
            return E_INVALIDARG;
        }
        listener_ = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetMute(BOOL* muted) override {
        *muted = muted_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMute(BOOL, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetChannelCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevel(float, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevelScalar(float, LPCGUID) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevel(float*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevelScalar(float*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevel(UINT, float, LPCGUID) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevelScalar(UINT, float, LPCGUID) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevel(UINT, float*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevelScalar(UINT, float*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetVolumeStepInfo(UINT*, UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE VolumeStepUp(LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE VolumeStepDown(LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryHardwareSupport(DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVolumeRange(float*, float*, float*) override { return E_NOTIMPL; }

private:
    BOOL muted_;
    IAudioEndpointVolumeCallback* listener_ = nullptr;
};

class FakeDevice final : public win32::ComObject<IMMDevice, __uuidof(IMMDevice)> {
public:
    explicit FakeDevice(FakeVolume& volume) : volume_(volume) {}

    HRESULT STDMETHODCALLTYPE Activate(REFIID id, DWORD, PROPVARIANT*, void** object) override {
        return volume_.QueryInterface(id, object);
    }
    HRESULT STDMETHODCALLTYPE OpenPropertyStore(DWORD, IPropertyStore**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetState(DWORD*) override { return E_NOTIMPL; }

private:
    FakeVolume& volume_;
};

// Holds the default output device, none at first, and the client registered for its changes.
class FakeDevices final
    : public win32::ComObject<IMMDeviceEnumerator, __uuidof(IMMDeviceEnumerator)> {
public:
    // Makes the device with this volume the default (none when null), and tells the
    // client for every role, as the system does.
    void MakeDefault(FakeVolume* volume) {
        default_.reset(volume ? new FakeDevice(*volume) : nullptr);
        for (ERole role : {eConsole, eMultimedia, eCommunications}) {
            if (client_) {
                client_->OnDefaultDeviceChanged(eRender, role, nullptr);
                client_->OnDefaultDeviceChanged(eCapture, role, nullptr);
            }
        }
    }
    IMMNotificationClient* Client() const { return client_; }

    HRESULT STDMETHODCALLTYPE GetDefaultAudioEndpoint(EDataFlow flow, ERole role,
                                                      IMMDevice** device) override {
        *device = nullptr;
        if (flow != eRender || role != eConsole || !default_) {
            return E_NOTFOUND;
        }
        default_->AddRef();
        *device = default_.get();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    RegisterEndpointNotificationCallback(IMMNotificationClient* client) override {
        client_ = client;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    UnregisterEndpointNotificationCallback(IMMNotificationClient* client) override {
        if (client != client_) {
            return E_INVALIDARG;
        }
        client_ = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnumAudioEndpoints(EDataFlow, DWORD, IMMDeviceCollection**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetDevice(LPCWSTR, IMMDevice**) override { return E_NOTIMPL; }

private:
    Held<FakeDevice> default_;
    IMMNotificationClient* client_ = nullptr;
};

// Wine keeps one output device and no way to change the default, so the binding is
// shown on devices of the test's: only the console output's changes are passed on,
// and each rebinding moves the watch from the old device to the new default, or to
// none while there is none.
TEST(SpeakerMuteWin32, FollowsTheDefaultConsoleOutputFromDeviceToDevice) {
    Held<FakeVolume> speakers(new FakeVolume(false));
    Held<FakeVolume> headset(new FakeVolume(true));
    auto* devices = new FakeDevices;
    devices->AddRef(); // one reference for the test, one for the speaker mute
    const Held<FakeDevices> held(devices);
    devices->MakeDefault(speakers.get());
    win32::ComPointer<IMMDeviceEnumerator> given;
    *given.Out() = static_cast<IMMDeviceEnumerator*>(devices);

    sys::Win32SpeakerMute speaker(std::move(given));
    std::vector<bool> reports;
    int defaultChanges = 0;
    speaker.Watch([&](bool muted) { reports.push_back(muted); }, [&] { ++defaultChanges; });
    EXPECT_EQ(speaker.Muted(), false);
    speakers->Change(false);
    EXPECT_EQ(reports, std::vector<bool>{false});

    devices->MakeDefault(headset.get());
    EXPECT_EQ(defaultChanges, 1);      // the console output's, not the others'
    EXPECT_EQ(speaker.Muted(), false); // bound to the old device until it follows
    speaker.FollowDefault();
    EXPECT_EQ(speaker.Muted(), true);
    EXPECT_EQ(speakers->Listener(), nullptr);
    ASSERT_NE(headset->Listener(), nullptr);
    headset->Change(false);
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));

    devices->MakeDefault(nullptr); // the headset goes, and was the last one
    speaker.FollowDefault();
    EXPECT_EQ(speaker.Muted(), std::nullopt);
    EXPECT_EQ(headset->Listener(), nullptr);

    devices->MakeDefault(speakers.get()); // a default again
    speaker.FollowDefault();
    EXPECT_EQ(defaultChanges, 3);
    EXPECT_EQ(speaker.Muted(), false);
    EXPECT_NE(speakers->Listener(), nullptr);

    speaker.Unwatch();
    EXPECT_EQ(speakers->Listener(), nullptr);
    EXPECT_EQ(devices->Client(), nullptr);
}

} // namespace
