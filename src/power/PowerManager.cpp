#include "power/PowerManager.h"

namespace power {

PowerManager::PowerManager(MainThreadRunner runOnMainThread, sys::PowerCalls& calls,
                           sys::WaitableObjects& objects)
    : runOnMainThread_(std::move(runOnMainThread)), calls_(calls), objects_(objects) {
    // Without the privilege the actions that need it are refused later, and say so.
    calls_.EnableShutdownPrivilege();
    calls_.LookUpEntryPoints();
}

PowerManager::~PowerManager() {
    // The threads refer to this manager. Ask them all to end, then join them.
    for (const auto& thread : threads_) {
        thread->RequestEnd();
    }
    for (const auto& thread : threads_) {
        thread->Join();
    }
}

bool PowerManager::IsSuspendAllowed() {
    return calls_.IsSuspendAllowed();
}

bool PowerManager::IsHibernateAllowed() {
    return calls_.IsHibernateAllowed();
}

bool PowerManager::HasModernStandby() {
    return calls_.HasModernStandby();
}

bool PowerManager::Suspend(bool force) {
    return IsSuspendAllowed() && calls_.SetSystemPowerState(true, force);
}

bool PowerManager::Hibernate(bool force) {
    return IsHibernateAllowed() && calls_.SetSystemPowerState(false, force);
}

bool PowerManager::LockWorkStation() {
    return calls_.LockWorkStation();
}

bool PowerManager::Shutdown(bool force) {
    return calls_.EndSession(sys::ExitKind::ShutDown, force);
}

bool PowerManager::Poweroff(bool force) {
    return calls_.EndSession(sys::ExitKind::PowerOff, force);
}

bool PowerManager::Reboot(bool force) {
    return calls_.EndSession(sys::ExitKind::Reboot, force);
}

bool PowerManager::Logoff(bool force) {
    return calls_.EndSession(sys::ExitKind::LogOff, force);
}

WakeUpArming PowerManager::StartWakeUpTimer(std::uint32_t interval) {
    if (IsWakeUpTimerEnabled()) {
        return WakeUpArming::Refused;
    }
    std::erase_if(threads_, [](const auto& thread) { return thread->Ended(); });
    auto timer = objects_.CreateSynchronizationTimer();
    const auto due = WakeUpDueTime(objects_, interval);
    const sys::TimerArming arming = due ? timer->Set(*due, 0, true) : sys::TimerArming::Failed;
    if (arming == sys::TimerArming::Failed) {
        return WakeUpArming::Failed;
    }
    if (arming == sys::TimerArming::ArmedCannotWake) {
        // Its expiry would come only once the machine is up again: no use.
        timer->Cancel();
        return WakeUpArming::CannotWake;
    }
    latest_ = std::make_shared<WakeUpThread>(
        objects_, std::move(timer), *due,
        [this](WakeUpThread& sender) {
            if (OnWakeUp) {
                OnWakeUp(sender);
            }
        },
        runOnMainThread_);
    threads_.push_back(latest_);
    return WakeUpArming::Armed;
}

bool PowerManager::StopWakeUpTimer() {
    return latest_ && latest_->Stop();
}

bool PowerManager::StopWakeUpTimerBeforeDue() {
    return IsWakeUpTimerEnabled() && objects_.UtcNow() < latest_->DueUtc() && StopWakeUpTimer();
}

} // namespace power
