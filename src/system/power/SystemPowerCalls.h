#pragma once

#include "system/PowerCalls.h"
#include "system/power/PowerPrimitives.h"

namespace sys {

// ExitWindowsEx flags for a kind of exit, forced or not.
constexpr std::uint32_t ExitWindowsFlags(ExitKind kind, bool force) {
    constexpr std::uint32_t EwxLogoff = 0;
    constexpr std::uint32_t EwxShutdown = 1;
    constexpr std::uint32_t EwxReboot = 2;
    constexpr std::uint32_t EwxForce = 4;
    constexpr std::uint32_t EwxPoweroff = 8;
    std::uint32_t flags = EwxLogoff;
    switch (kind) {
    case ExitKind::LogOff:
        break;
    case ExitKind::ShutDown:
        flags = EwxShutdown;
        break;
    case ExitKind::Reboot:
        flags = EwxReboot;
        break;
    case ExitKind::PowerOff:
        flags = EwxPoweroff;
        break;
    }
    return flags | (force ? EwxForce : 0);
}

// Enables one privilege of the process's access token. True when the system
// accepted the adjustment (which it also does for a privilege the token lacks).
bool EnablePrivilege(PowerPrimitives& primitives, const std::wstring& name);

// The power actions made of the system's single calls: the optional entry
// points are looked up by name at run time (the power-profile library from the
// system folder, the lock from the loaded user-interface module) and kept for
// the process's life; a missing one reads as refused.
class SystemPowerCalls : public PowerCalls {
public:
    explicit SystemPowerCalls(PowerPrimitives& primitives) : primitives_(primitives) {}

    bool EnableShutdownPrivilege() override;
    void LookUpEntryPoints() override;
    bool IsSuspendAllowed() override;
    bool IsHibernateAllowed() override;
    bool HasModernStandby() override;
    bool LockWorkStation() override;
    bool EndSession(ExitKind kind, bool force) override;
    bool SetSystemPowerState(bool suspend, bool force) override;

    // What the look-ups found; 0 for none.
    EntryPoint IsPwrHibernateAllowedProc = 0;
    EntryPoint IsPwrSuspendAllowedProc = 0;
    EntryPoint CallNtPowerInformationProc = 0;
    EntryPoint LockWorkStationProc = 0;

private:
    PowerPrimitives& primitives_;
};

} // namespace sys
