#include "power/PowerManager.h"

#include "power/EnablePrivilege.h"
#include "power/PowrProf.h"
#include "power/WakeUpThread.h"

namespace {

// ExitWindowsEx flags.
constexpr std::uint32_t EwxLogoff = 0;
constexpr std::uint32_t EwxShutdown = 1;
constexpr std::uint32_t EwxReboot = 2;
constexpr std::uint32_t EwxForce = 4;
constexpr std::uint32_t EwxPoweroff = 8;

} // namespace

PowerManager::PowerManager(toolkit::Application& application, PowerManagerUnit& unit,
                           sys::PowerCalls& calls, sys::WaitableObjects& objects)
    : application_(application), unit_(unit), calls_(calls), objects_(objects) {
    // Without the privilege the actions that need it are refused later, and say so.
    EnablePrivilege(calls_, L"SeShutdownPrivilege");

    // The library stays loaded for the process's life; a missing one leaves the
    // entry points as they were.
    if (const sys::ModuleId PowrProfLib = calls_.OpenSystemLibrary(PowrProf::LibraryName)) {
        unit_.IsPwrHibernateAllowedProc =
            calls_.FindEntryPoint(PowrProfLib, PowrProf::IsPwrHibernateAllowed);
        unit_.IsPwrSuspendAllowedProc =
            calls_.FindEntryPoint(PowrProfLib, PowrProf::IsPwrSuspendAllowed);
    }
    if (const sys::ModuleId user32 = calls_.LoadedModule(L"USER32.DLL")) {
        unit_.LockWorkStationProc = calls_.FindEntryPoint(user32, "LockWorkStation");
    }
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
    return unit_.IsPwrSuspendAllowedProc &&
           calls_.CallBooleanFunction(unit_.IsPwrSuspendAllowedProc) != 0;
}

bool PowerManager::IsHibernateAllowed() {
    return unit_.IsPwrHibernateAllowedProc &&
           calls_.CallBooleanFunction(unit_.IsPwrHibernateAllowedProc) != 0;
}

bool PowerManager::Suspend(bool force) {
    return IsSuspendAllowed() && calls_.SetSystemPowerState(true, force);
}

bool PowerManager::Hibernate(bool force) {
    return IsHibernateAllowed() && calls_.SetSystemPowerState(false, force);
}

bool PowerManager::LockWorkStation() {
    return unit_.LockWorkStationProc && calls_.CallBoolFunction(unit_.LockWorkStationProc) != 0;
}

bool PowerManager::Shutdown(bool force) {
    return calls_.ExitWindowsEx(EwxShutdown | (force ? EwxForce : 0), 0);
}

bool PowerManager::Poweroff(bool force) {
    return calls_.ExitWindowsEx(EwxPoweroff | (force ? EwxForce : 0), 0);
}

bool PowerManager::Reboot(bool force) {
    return calls_.ExitWindowsEx(EwxReboot | (force ? EwxForce : 0), 0);
}

bool PowerManager::Logoff(bool force) {
    return calls_.ExitWindowsEx(EwxLogoff | (force ? EwxForce : 0), 0);
}

bool PowerManager::StartWakeUpTimer(std::uint32_t interval) {
    if (wakeUpTimerEnabled_) {
        return false;
    }
    std::erase_if(threads_, [](const auto& thread) { return thread->Ended(); });
    auto thread = std::make_shared<WakeUpThread>(*this);
    threads_.push_back(thread);
    unit_.WakeUpTimer = thread;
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
    const auto thread = unit_.WakeUpTimer;
    return thread && thread->WaitForArming(limit) == WakeUpThread::Arming::Armed;
}
