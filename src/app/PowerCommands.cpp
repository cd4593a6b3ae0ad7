#include "app/PowerCommands.h"

#include "settings/WakeDelayText.h"
#include "texts/Texts.h"
#include "toolkit/Application.h"

namespace app {

namespace {

// The delay of a wake-up that is switched on, as typed.
std::optional<std::uint32_t> WakeDelay(bool wakeUp, const std::wstring& typed) {
    if (!wakeUp) {
        return std::nullopt;
    }
    return settings::ParseWakeDelay(typed);
}

} // namespace

PowerCommands::PowerCommands(const session::ToolbarSession& session, sys::System& system,
                             toolkit::Application& application)
    : session_(session), system_(system), application_(application),
      manager_(
          [&application](std::function<void()> work, std::stop_token stop) {
              return application.RunOnMainThread(std::move(work), stop);
          },
          system.Power, system.Waitables) {
    manager_.OnWakeUp = [this](power::WakeUpThread&) { WokeUp(); };
}

settingswindow::AllowedActions PowerCommands::LookUpAllowedActions() {
    modernStandby_ = manager_.HasModernStandby();
    return {modernStandby_ || manager_.IsSuspendAllowed(), manager_.IsHibernateAllowed()};
}

void PowerCommands::StandBy() {
    const auto wakeDelay =
        WakeDelay(session_.Options.WakeFromStandBy, session_.Draft.StandByWakeText);
    if (modernStandby_) {
        // Windows enters it once the display is off, and says nothing when it
        // ends; nothing waits for that. The force switch has no meaning here.
        GoDown(nullptr, wakeDelay, true, [this] {
            system_.Commands.TurnDisplayOff(application_.Handle());
            return true;
        });
        return;
    }
    const bool force = session_.Options.ForceStandBy;
    GoDown(&standByReturned_, wakeDelay, false, [this, force] { return manager_.Suspend(force); });
}

void PowerCommands::Hibernate() {
    const auto wakeDelay =
        WakeDelay(session_.Options.WakeFromHibernate, session_.Draft.HibernateWakeText);
    const bool force = session_.Options.ForceHibernate;
    GoDown(&hibernateReturned_, wakeDelay, false,
           [this, force] { return manager_.Hibernate(force); });
}

void PowerCommands::LockStation() {
    manager_.LockWorkStation();
}

void PowerCommands::LogOff() {
    manager_.Logoff(session_.Options.ForceLogOff);
}

void PowerCommands::Screensaver(WindowId toolbarWindow) {
    system_.Commands.StartScreenSaver(toolbarWindow);
}

void PowerCommands::MonitorOff() {
    // To the application's hidden window, which the toolbar keeps hidden.
    system_.Commands.TurnDisplayOff(application_.Handle());
}

void PowerCommands::Restart() {
    manager_.Reboot(session_.Options.ForceRestart);
}

void PowerCommands::ShutDown() {
    manager_.Shutdown(session_.Options.ForceShutDown);
}

void PowerCommands::PressMuteKey() {
    system_.Keyboard.PressVolumeMuteKey();
}

void PowerCommands::OpenHelpPage(WindowId owner) {
    system_.Shell.Open(owner, HelpPageAddress);
}

void PowerCommands::UserResumed() {
    manager_.StopWakeUpTimerBeforeDue();
}

void PowerCommands::GoDown(std::optional<std::uint32_t>* returned,
                           std::optional<std::uint32_t> wakeDelay, bool displayOnAtWakeUp,
                           const std::function<bool()>& transition) {
    // Such a press would put the machine back to sleep as soon as it is up. A
    // press in the very tick of the return cannot be told from one before it,
    // and no hand is that quick once the machine is back.
    const toolkit::Platform& platform = application_.GetPlatform();
    if (returned && *returned && std::int32_t(platform.MessageTime() - **returned) <= 0) {
        return;
    }
    bool armedHere = false;
    if (wakeDelay) {
        switch (manager_.StartWakeUpTimer(*wakeDelay)) {
        case power::WakeUpArming::Armed:
            armedHere = true;
            displayOnAtWakeUp_ = displayOnAtWakeUp;
            break;
        case power::WakeUpArming::CannotWake:
            // The user counts on the wake-up: the machine stays up instead.
            if (ShowNotice) {
                ShowNotice(texts::Get(texts::TextId::CannotWakeTitle),
                           texts::Get(texts::TextId::CannotWakeText));
            }
            return;
        case power::WakeUpArming::Refused: // the one armed keeps its due time
        case power::WakeUpArming::Failed:
            break;
        }
    }
    // The call returns once the machine is back, or has refused.
    const bool done = transition();
    if (returned) {
        *returned = platform.TickCount();
    }
    if (!done && armedHere) {
        manager_.StopWakeUpTimer();
    }
}

void PowerCommands::WokeUp() {
    if (displayOnAtWakeUp_) {
        system_.Commands.TurnDisplayOn();
    }
}

} // namespace app
