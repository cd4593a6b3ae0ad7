#pragma once

#include "system/Keyboard.h"

namespace sys {

class FakeKeyboard : public Keyboard {
public:
    void PressVolumeMuteKey() override { ++VolumeMuteStrokes; }

    int VolumeMuteStrokes = 0;
};

} // namespace sys
