#include "app/PowerCommands.h"

#include "settings/WakeDelayText.h"
#include "toolkit/Application.h"

PowerCommands::PowerCommands(const ToolbarSession& session, sys::System& system,
                             toolkit::Application& application)
    : session_(session), system_(system), application_(application),
      manager_(
          [&application](std::function<void()> work, std::stop_token stop) {
              return application.RunOnMainThread(std::move(work), stop);
          },
          system.Power, system.Waitables) {}

void PowerCommands::StandBy() {
    const bool force = session_.Options.ForceStandBy;
    if (session_.Options.WakeFromStandBy) {
        ArmWakeUpThen(ParseWakeDelay(session_.Draft.StandByWakeText),
                      [this, force] { manager_.Suspend(force); });
    } else {
        manager_.Suspend(force);
    }
}

void PowerCommands::Hibernate() {
    const bool force = session_.Options.ForceHibernate;
    if (session_.Options.WakeFromHibernate) {
        ArmWakeUpThen(ParseWakeDelay(session_.Draft.HibernateWakeText),
                      [this, force] { manager_.Hibernate(force); });
    } else {
        manager_.Hibernate(force);
    }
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

void PowerCommands::ArmWakeUpThen(std::uint32_t seconds, std::function<void()> transition) {
    // Refused while a timer is armed: the earlier due time stays, and is
    // already armed, so the transition follows at once.
    manager_.StartWakeUpTimer(seconds);
    manager_.AfterWakeUpTimerArming(std::move(transition));
}
