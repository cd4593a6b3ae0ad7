#pragma once

namespace sys {

// How a session ends.
enum class ExitKind { LogOff, ShutDown, Reboot, PowerOff };

// The machine's power and log-on actions. Each reports only whether the system
// did it; one that is not possible on this machine reads as refused.
class PowerCalls {
public:
    virtual ~PowerCalls() = default;

    // Enables the shutdown privilege of the process's access token. True when
    // the system accepted the adjustment, which it also does for a privilege
    // the token lacks.
    virtual bool EnableShutdownPrivilege() = 0;
    // Looks up again the optional system functions the queries and the lock
    // need; a library that does not load leaves the earlier look-up in force.
    virtual void LookUpEntryPoints() = 0;

    virtual bool IsSuspendAllowed() = 0;
    virtual bool IsHibernateAllowed() = 0;
    // The machine sleeps only in the low-power idle of a running system (Modern
    // Standby), entered by turning the display off, instead of stand-by.
    virtual bool HasModernStandby() = 0;
    virtual bool LockWorkStation() = 0;
    virtual bool EndSession(ExitKind kind, bool force) = 0;
    // Stand-by when `suspend`, else hibernation, without asking first whether
    // it is possible.
    virtual bool SetSystemPowerState(bool suspend, bool force) = 0;
};

} // namespace sys
