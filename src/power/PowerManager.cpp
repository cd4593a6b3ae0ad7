#include "power/PowerManager.h"

PowerManager::PowerManager(MainThreadRunner runOnMainThread, sys::PowerCalls& calls,
                           sys::WaitableObjects& objects)
    : runOnMainThread_(std::move(runOnMainThread)), calls_(calls), objects_(objects) {
    // Without the privilege the actions that need it are refused later, and say so.
    calls_.EnableShutdownPrivilege();
    calls_.LookUpEntryPoints();
}

PowerManager::~PowerManager() {
    // The threads refer to this manager. Ask them all to end, then join them.
    // A timer thread that ends settles its arming, which ends the waits for it.
    for (const auto& wait : armingWaits_) {
        wait->Thread.request_stop();
    }
    for (const auto& thread : threads_) {
        thread->RequestEnd();
    }
    armingWaits_.clear();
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

bool PowerManager::StartWakeUpTimer(std::uint32_t interval) {
    if (wakeUpTimerEnabled_) {
        return false;
    }
    std::erase_if(threads_, [](const auto& thread) { return thread->Ended(); });
    auto thread = std::make_shared<WakeUpThread>(
        objects_, wakeUpTimerEnabled_,
        [this](WakeUpThread& sender) {
            if (OnWakeUp) {
                OnWakeUp(sender);
            }
        },
        runOnMainThread_);
    threads_.push_back(thread);
    latest_ = thread;
    thread->SetInterval(interval);
    thread->Start();
    return true;
}

bool PowerManager::StopWakeUpTimer() {
    if (!wakeUpTimerEnabled_) {
        return false;
    }
    // Every thread that has not ended is asked, not just the latest: when two
    // starts overlapped, the armed timer may belong to the earlier thread.
    // Thread objects live until joined, so a stop never reaches a destroyed one.
    for (const auto& thread : threads_) {
        if (!thread->Ended()) {
            thread->Stop();
        }
    }
    return true;
}

bool PowerManager::WaitForWakeUpTimerArming(std::chrono::milliseconds limit) {
    return latest_ && latest_->WaitForArming(limit) == WakeUpThread::Arming::Armed;
}

void PowerManager::AfterWakeUpTimerArming(std::function<void()> then,
                                          std::chrono::milliseconds limit) {
    std::erase_if(armingWaits_, [](const auto& wait) { return wait->Done.load(); });
    auto wait = std::make_unique<ArmingWait>();
    wait->Thread = std::jthread([this, &done = wait->Done, thread = latest_, then = std::move(then),
                                 limit](std::stop_token stop) {
        if (thread) {
            thread->WaitForArming(limit);
        }
        runOnMainThread_(then, stop);
        done = true;
    });
    armingWaits_.push_back(std::move(wait));
}
