#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace sys {

// The driver's answer to a brightness query (the DISPLAY_BRIGHTNESS record).
struct DisplayBrightness {
    std::uint8_t Policy = 0;
    std::uint8_t ACLevel = 0; // 0 to 255
    std::uint8_t DCLevel = 0;

    bool operator==(const DisplayBrightness&) const = default;
};

// An open display device that answers brightness queries; destroying it closes it.
class BrightnessDevice {
public:
    virtual ~BrightnessDevice() = default;
    // Asks the driver for its brightness levels with the policy byte set to
    // `policy` (1 before the AC query, 2 before the DC query); nothing when the
    // driver gives no answer.
    virtual std::optional<DisplayBrightness> QueryDisplayBrightness(std::uint8_t policy) = 0;
};

// The three states of `BrightnessDevice`.
enum class BrightnessDeviceState {
    NoDevice, // no display adapter or no monitor: the null handle
    Failed,   // the monitor could not be opened: the invalid handle value
    Open,
};

struct OpenedBrightnessDevice {
    BrightnessDeviceState State = BrightnessDeviceState::NoDevice;
    std::unique_ptr<BrightnessDevice> Device; // set only when State is Open
};

class BrightnessDevices {
public:
    virtual ~BrightnessDevices() = default;
    // Opens the first monitor of the first display adapter for brightness queries.
    virtual OpenedBrightnessDevice OpenBrightnessDevice() = 0;
};

} // namespace sys
