#include <gtest/gtest.h>

#include <windows.h>

#include <endpointvolume.h>
#include <mmdeviceapi.h>

#include <future>

#include "system/win32/Win32SpeakerMute.h"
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
// toggle; with one, a change made by another program is reported with its state.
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
    speaker.Watch([&](bool muted) { std::call_once(once, [&] { reported.set_value(muted); }); });
    if (!deviceFound) {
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

} // namespace
