#pragma once

#include <cstdint>

#include "base/WindowId.h"
#include "power/PowerManager.h"
#include "settingswindow/WakeDelayFields.h"
#include "state/ProgramState.h"
#include "system/System.h"

namespace toolkit {
class Application;
}

// The page the Help Page command opens: the commands explained in the
// project's own documentation.
inline constexpr wchar_t HelpPageAddress[] = L"https://github.com/brenholt/orvalis#commands";

// The ten power commands of the toolbar, each run alike by its button and its
// tray menu item. They read the force and wake-up options and the wake-up
// fields at the moment they run, and ignore every result.
class PowerCommands {
public:
    PowerCommands(ProgramState& state, sys::System& system, toolkit::Application& application);

    // The program's power manager, also asked whether stand-by and hibernation
    // are possible.
    PowerManager& Manager() { return manager_; }
    // The settings window's wake-up fields; none until it exists, and then the
    // stored delays count.
    void SetWakeDelayFields(const WakeDelayFields* fields) { fields_ = fields; }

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
    // Arms the wake-up and waits, bounded, until it is armed: the machine must
    // not go down before. The power transition follows either way.
    void ArmWakeUp(std::uint32_t seconds);
    std::uint32_t StandByWakeDelay() const;
    std::uint32_t HibernateWakeDelay() const;

    ProgramState& state_;
    sys::System& system_;
    toolkit::Application& application_;
    PowerManager manager_;
    const WakeDelayFields* fields_ = nullptr;
};
