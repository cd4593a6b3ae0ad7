#pragma once

#include <cstdint>
#include <functional>

#include "base/WindowId.h"
#include "power/PowerManager.h"
#include "session/ToolbarSession.h"
#include "system/System.h"

namespace toolkit {
class Application;
}

// The page the Help Page command opens: the commands explained in the
// project's own documentation.
inline constexpr wchar_t HelpPageAddress[] = L"https://github.com/brenholt/orvalis#commands";

// The ten power commands of the toolbar, each run alike by its button and its
// tray menu item. They read the force and wake-up options and the wake-up
// fields as typed at the moment they run, and ignore every result.
class PowerCommands {
public:
    PowerCommands(const ToolbarSession& session, sys::System& system,
                  toolkit::Application& application);

    // The program's power manager, also asked whether stand-by and hibernation
    // are possible.
    PowerManager& Manager() { return manager_; }

    void StandBy();
    void Hibernate();
    void LockStation();
    void LogOff();
    void Screensaver(WindowId toolbarWindow);
    void MonitorOff();
    void Restart();
    void ShutDown();
    // The key event only: the toolbar keeps the Muted flag and its captions.
    void PressMuteKey();
    void OpenHelpPage(WindowId owner);

private:
    // Arms the wake-up, then makes the power transition once it is armed (the
    // machine must not go down before) or the bounded wait for it is over,
    // without holding the message loop meanwhile.
    void ArmWakeUpThen(std::uint32_t seconds, std::function<void()> transition);

    const ToolbarSession& session_;
    sys::System& system_;
    toolkit::Application& application_;
    PowerManager manager_;
};
