#pragma once

#include "system/BrightnessDevices.h"

namespace sys {

// The first monitor of the first display adapter, asked
// with IOCTL_VIDEO_QUERY_DISPLAY_BRIGHTNESS.
class Win32BrightnessDevices : public BrightnessDevices {
public:
    OpenedBrightnessDevice OpenBrightnessDevice() override;
};

} // namespace sys
