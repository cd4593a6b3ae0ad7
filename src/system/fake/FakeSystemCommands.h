#pragma once

#include <string>
#include <vector>

#include "system/SystemCommands.h"

namespace sys {

// Records each command with the window it went to.
class FakeSystemCommands : public SystemCommands {
public:
    struct Command {
        std::string Name;
        WindowId Window = 0;
        bool operator==(const Command&) const = default;
    };

    void StartScreenSaver(WindowId window) override { Commands.push_back({"ScreenSaver", window}); }
    void TurnDisplayOff(WindowId window) override { Commands.push_back({"DisplayOff", window}); }
    void TurnDisplayOn() override { Commands.push_back({"DisplayOn", 0}); }

    std::vector<Command> Commands;
};

} // namespace sys
