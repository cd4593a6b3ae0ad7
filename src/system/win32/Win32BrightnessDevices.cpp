#include "system/win32/Win32BrightnessDevices.h"

#include <windows.h>

#include "win32/ScopedHandles.h"

namespace sys {

namespace {

constexpr DWORD QueryDisplayBrightnessCode = 0x230498; // IOCTL_VIDEO_QUERY_DISPLAY_BRIGHTNESS

#pragma pack(push, 1)
struct BrightnessRecord { // DISPLAY_BRIGHTNESS
    UCHAR DisplayPolicy;
    UCHAR ACBrightness;
    UCHAR DCBrightness;
};
#pragma pack(pop)
static_assert(sizeof(BrightnessRecord) == 3);

class Win32BrightnessDevice : public BrightnessDevice {
public:
    explicit Win32BrightnessDevice(HANDLE device) : device_(device) {}

    std::optional<DisplayBrightness> QueryDisplayBrightness(std::uint8_t policy) override {
        BrightnessRecord record{};
        record.DisplayPolicy = policy;
        DWORD returned = 1;
        if (!::DeviceIoControl(device_.get(), QueryDisplayBrightnessCode, nullptr, 0, &record,
                               sizeof(record), &returned, nullptr)) {
            return std::nullopt;
        }
        return DisplayBrightness{record.DisplayPolicy, record.ACBrightness, record.DCBrightness};
    }

private:
    win32::ScopedFile device_;
};

} // namespace

OpenedBrightnessDevice Win32BrightnessDevices::OpenBrightnessDevice() {
    OpenedBrightnessDevice opened;
    DISPLAY_DEVICEW adapter{};
    adapter.cb = sizeof(adapter);
    if (!::EnumDisplayDevicesW(nullptr, 0, &adapter, EDD_GET_DEVICE_INTERFACE_NAME)) {
        return opened;
    }
    DISPLAY_DEVICEW monitor{};
    monitor.cb = sizeof(monitor);
    if (!::EnumDisplayDevicesW(adapter.DeviceName, 0, &monitor, EDD_GET_DEVICE_INTERFACE_NAME)) {
        return opened;
    }
    HANDLE device =
        ::CreateFileW(monitor.DeviceID, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        opened.State = BrightnessDeviceState::Failed;
        return opened;
    }
    opened.State = BrightnessDeviceState::Open;
    opened.Device = std::make_unique<Win32BrightnessDevice>(device);
    return opened;
}

} // namespace sys
