#pragma once

#include "system/Keyboard.h"

namespace sys {

class Win32Keyboard : public Keyboard {
public:
    void PressVolumeMuteKey() override;
};

} // namespace sys
