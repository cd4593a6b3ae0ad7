#include "app/PowerCommands.h"

#include "settings/WakeDelayText.h"
#include "toolkit/Application.h"

PowerCommands::PowerCommands(ProgramState& state, sys::System& system,
                             toolkit::Application& application)
    : state_(state), system_(system), application_(application),
      manager_(
          [&application](std::function<void()> work, std::stop_token stop) {
              return application.RunOnMainThread(std::move(work), stop);
          },
          system.Power, system.Waitables) {}

void PowerCommands::StandBy() {
    if (state_.Settings.WakeFromStandBy) {
        ArmWakeUp(StandByWakeDelay());
    }
    manager_.Suspend(state_.Settings.ForceStandBy);
}

void PowerCommands::Hibernate() {
    if (state_.Settings.WakeFromHibernate) {
        ArmWakeUp(HibernateWakeDelay());
    }
    manager_.Hibernate(state_.Settings.ForceHibernate);
}

void PowerCommands::LockStation() {
    manager_.LockWorkStation();
}

void PowerCommands::LogOff() {
    manager_.Logoff(state_.Settings.ForceLogOff);
}

void PowerCommands::Screensaver(WindowId toolbarWindow) {
    system_.Commands.StartScreenSaver(toolbarWindow);
}

void PowerCommands::MonitorOff() {
    // To the application's hidden window, which the toolbar keeps hidden.
    system_.Commands.TurnDisplayOff(application_.Handle());
}

void PowerCommands::Restart() {
    manager_.Reboot(state_.Settings.ForceRestart);
}

void PowerCommands::ShutDown() {
    manager_.Shutdown(state_.Settings.ForceShutDown);
}

void PowerCommands::PressMuteKey() {
    system_.Keyboard.PressVolumeMuteKey();
}

void PowerCommands::OpenHelpPage(WindowId owner) {
    system_.Shell.Open(owner, HelpPageAddress);
}

void PowerCommands::ArmWakeUp(std::uint32_t seconds) {
    // Refused while a timer is armed: the earlier due time stays, and is
    // already armed, so the wait returns at once.
    manager_.StartWakeUpTimer(seconds);
    manager_.WaitForWakeUpTimerArming();
}

// The fields as typed, not yet stored; before the settings window exists, the
// stored delay as that window would show it.
std::uint32_t PowerCommands::StandByWakeDelay() const {
    return ParseWakeDelay(fields_ ? fields_->StandByWakeText()
                                  : FormatWakeDelay(state_.Settings.StandByWakeDelay));
}

std::uint32_t PowerCommands::HibernateWakeDelay() const {
    return ParseWakeDelay(fields_ ? fields_->HibernateWakeText()
                                  : FormatWakeDelay(state_.Settings.HibernateWakeDelay));
}
