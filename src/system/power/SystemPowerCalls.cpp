#include "system/power/SystemPowerCalls.h"

namespace sys {

namespace {

constexpr std::uint32_t TokenAdjustPrivileges = 0x20;
constexpr std::uint32_t TokenQuery = 0x08;
constexpr std::uint32_t SePrivilegeEnabled = 2;

// The power-profile library's entry points take no arguments and return a
// one-byte BOOLEAN, nonzero when the machine can enter the state.
constexpr wchar_t PowerProfileLibrary[] = L"powrprof.dll";

} // namespace

bool EnablePrivilege(PowerPrimitives& primitives, const std::wstring& name) {
    // The token closes when `token` goes, on every way out.
    const auto token = primitives.OpenProcessToken(TokenAdjustPrivileges | TokenQuery);
    if (!token) {
        return false;
    }
    const auto privilege = primitives.LookUpPrivilege(name);
    if (!privilege) {
        return false;
    }
    return primitives.AdjustTokenPrivileges(*token, *privilege, SePrivilegeEnabled);
}

bool SystemPowerCalls::EnableShutdownPrivilege() {
    return EnablePrivilege(primitives_, L"SeShutdownPrivilege");
}

void SystemPowerCalls::LookUpEntryPoints() {
    // The library stays loaded for the process's life; a missing one leaves the
    // entry points as they were.
    if (const ModuleId library = primitives_.OpenSystemLibrary(PowerProfileLibrary)) {
        IsPwrHibernateAllowedProc = primitives_.FindEntryPoint(library, "IsPwrHibernateAllowed");
        IsPwrSuspendAllowedProc = primitives_.FindEntryPoint(library, "IsPwrSuspendAllowed");
        CallNtPowerInformationProc = primitives_.FindEntryPoint(library, "CallNtPowerInformation");
    }
    if (const ModuleId user32 = primitives_.LoadedModule(L"USER32.DLL")) {
        LockWorkStationProc = primitives_.FindEntryPoint(user32, "LockWorkStation");
    }
}

bool SystemPowerCalls::IsSuspendAllowed() {
    return IsPwrSuspendAllowedProc && primitives_.CallBooleanFunction(IsPwrSuspendAllowedProc) != 0;
}

bool SystemPowerCalls::IsHibernateAllowed() {
    return IsPwrHibernateAllowedProc &&
           primitives_.CallBooleanFunction(IsPwrHibernateAllowedProc) != 0;
}

// Systems before Windows 8 have no such flag and read as without it.
bool SystemPowerCalls::HasModernStandby() {
    bool modernStandby = false;
    return CallNtPowerInformationProc &&
           primitives_.CallReadModernStandby(CallNtPowerInformationProc, modernStandby) == 0 &&
           modernStandby;
}

bool SystemPowerCalls::LockWorkStation() {
    return LockWorkStationProc && primitives_.CallLockWorkStation(LockWorkStationProc) != 0;
}

bool SystemPowerCalls::EndSession(ExitKind kind, bool force) {
    return primitives_.ExitWindowsEx(ExitWindowsFlags(kind, force), 0);
}

bool SystemPowerCalls::SetSystemPowerState(bool suspend, bool force) {
    return primitives_.SetSystemPowerState(suspend, force);
}

} // namespace sys
