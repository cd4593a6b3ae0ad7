#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/WindowId.h"
#include "power/PowerManager.h"
#include "session/ToolbarSession.h"
#include "settingswindow/ForcedActionsPage.h"
#include "system/System.h"

namespace toolkit {
class Application;
}

namespace app {

// The page the Help Page command opens: the commands explained in the
// project's own documentation.
inline constexpr wchar_t HelpPageAddress[] = L"https://github.com/brenholt/orvalis#commands";

// The ten power commands of the toolbar, each run alike by its button and its
// tray menu item. They read the force and wake-up options and the wake-up
// fields as typed at the moment they run, and ignore the results of all but
// stand-by and hibernation.
class PowerCommands {
public:
    PowerCommands(const session::ToolbarSession& session, sys::System& system,
                  toolkit::Application& application);

    // The program's power manager.
    power::PowerManager& Manager() { return manager_; }
    // Stand By and Hibernate as the machine allows them, asked once at start-up.
    // Where the machine sleeps in Modern Standby, Stand By enters that.
    settingswindow::AllowedActions LookUpAllowedActions();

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

    // A person brought the machine back: a wake-up still to come has lost its purpose.
    void UserResumed();

    // Tells the user something the toolbar cannot show on its buttons.
    std::function<void(const std::wstring& title, const std::wstring& text)> ShowNotice;

private:
    // Arms the wake-up if one is asked for, then runs the transition, unless
    // the press was queued before the same transition's call last returned
    // (`returned`, null where the call does not wait for the machine) or no
    // timer can wake the machine. A transition that fails takes the wake-up
    // armed for it away.
    void GoDown(std::optional<std::uint32_t>* returned, std::optional<std::uint32_t> wakeDelay,
                bool displayOnAtWakeUp, const std::function<bool()>& transition);
    void WokeUp();

    const session::ToolbarSession& session_;
    sys::System& system_;
    toolkit::Application& application_;
    power::PowerManager manager_;
    bool modernStandby_ = false;
    // When the call of each transition last returned, on the clock of input:
    // the machine is back then, and a press queued before was made while it
    // went down or came up (a double click's second, the click that woke it).
    std::optional<std::uint32_t> standByReturned_;
    std::optional<std::uint32_t> hibernateReturned_;
    // The armed wake-up ends a Modern Standby, which leaves the display off.
    bool displayOnAtWakeUp_ = false;
};

} // namespace app
