#pragma once

#include "system/SystemCommands.h"

namespace sys {

class Win32SystemCommands : public SystemCommands {
public:
    void StartScreenSaver(WindowId window) override;
    void TurnDisplayOff(WindowId window) override;
    void TurnDisplayOn() override;
};

} // namespace sys
