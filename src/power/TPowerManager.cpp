#include "power/TPowerManager.h"

#include "power/EnablePrivilege.h"
#include "power/PowrProf.h"
#include "power/TWakeUpTimer.h"

namespace {

// ExitWindowsEx flags.
constexpr std::uint32_t EwxLogoff = 0;
constexpr std::uint32_t EwxShutdown = 1;
constexpr std::uint32_t EwxReboot = 2;
constexpr std::uint32_t EwxForce = 4;
constexpr std::uint32_t EwxPoweroff = 8;

} // namespace

TPowerManager::TPowerManager(toolkit::Application& application, PowerManagerUnit& unit,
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

TPowerManager::~TPowerManager() {
    // The threads refer to this manager. Ask them all to end, then join them.
    for (const auto& thread : threads_) {
        thread->RequestEnd();
    }
    for (const auto& thread : threads_) {
        thread->Join();
    }
}

bool TPowerManager::IsSuspendAllowed() {
    return unit_.IsPwrSuspendAllowedProc &&
           calls_.CallBooleanFunction(unit_.IsPwrSuspendAllowedProc) != 0;
}

bool TPowerManager::IsHibernateAllowed() {
    return unit_.IsPwrHibernateAllowedProc &&
           calls_.CallBooleanFunction(unit_.IsPwrHibernateAllowedProc) != 0;
}

bool TPowerManager::Suspend(bool Force) {
    return IsSuspendAllowed() && calls_.SetSystemPowerState(true, Force);
}

bool TPowerManager::Hibernate(bool Force) {
    return IsHibernateAllowed() && calls_.SetSystemPowerState(false, Force);
}

bool TPowerManager::LockWorkStation() {
    return unit_.LockWorkStationProc && calls_.CallBoolFunction(unit_.LockWorkStationProc) != 0;
}

bool TPowerManager::Shutdown(bool Force) {
    return calls_.ExitWindowsEx(EwxShutdown | (Force ? EwxForce : 0), 0);
}

bool TPowerManager::Poweroff(bool Force) {
    return calls_.ExitWindowsEx(EwxPoweroff | (Force ? EwxForce : 0), 0);
}

bool TPowerManager::Reboot(bool Force) {
    return calls_.ExitWindowsEx(EwxReboot | (Force ? EwxForce : 0), 0);
}

bool TPowerManager::Logoff(bool Force) {
    return calls_.ExitWindowsEx(EwxLogoff | (Force ? EwxForce : 0), 0);
}

bool TPowerManager::StartWakeUpTimer(std::uint32_t Interval) {
    if (FWakeUpTimerEnabled) {
        return false;
    }
    std::erase_if(threads_, [](const auto& thread) { return thread->Ended(); });
    auto thread = std::make_shared<TWakeUpTimer>(*this);
    threads_.push_back(thread);
    unit_.WakeUpTimer = thread;
    thread->SetInterval(Interval);
    thread->Start();
    return true;
}

bool TPowerManager::StopWakeUpTimer() {
    if (!FWakeUpTimerEnabled) {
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

bool TPowerManager::WaitForWakeUpTimerArming(std::chrono::milliseconds limit) {
    const auto thread = unit_.WakeUpTimer;
    return thread && thread->WaitForArming(limit) == TWakeUpTimer::Arming::Armed;
}
