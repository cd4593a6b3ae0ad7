#pragma once

#include <functional>
#include <string>
#include <vector>

#include "system/PowerCalls.h"

namespace sys {

// The power actions of a simulated machine: each call is recorded, as
// "Name(arguments)", and answered as the test has set up.
class FakePowerCalls : public PowerCalls {
public:
    bool EnableShutdownPrivilege() override {
        Calls.push_back("EnableShutdownPrivilege()");
        return PrivilegeEnabled;
    }
    void LookUpEntryPoints() override { Calls.push_back("LookUpEntryPoints()"); }
    bool IsSuspendAllowed() override {
        Calls.push_back("IsSuspendAllowed()");
        return SuspendAllowed;
    }
    bool IsHibernateAllowed() override {
        Calls.push_back("IsHibernateAllowed()");
        return HibernateAllowed;
    }
    bool HasModernStandby() override {
        Calls.push_back("HasModernStandby()");
        return ModernStandby;
    }
    bool LockWorkStation() override {
        Calls.push_back("LockWorkStation()");
        return LockSucceeds;
    }
    bool EndSession(ExitKind kind, bool force) override {
        static const char* const kinds[] = {"LogOff", "ShutDown", "Reboot", "PowerOff"};
        Calls.push_back(std::string("EndSession(") + kinds[int(kind)] + ", " + Flag(force) + ")");
        return ExitSucceeds;
    }
    bool SetSystemPowerState(bool suspend, bool force) override {
        Calls.push_back("SetSystemPowerState(" + Flag(suspend) + ", " + Flag(force) + ")");
        if (WhileSuspended) {
            WhileSuspended();
        }
        return SystemPowerStateSucceeds;
    }

    // By default a machine that allows everything.
    bool PrivilegeEnabled = true;
    bool SuspendAllowed = true;
    bool HibernateAllowed = true;
    bool ModernStandby = false;
    bool LockSucceeds = true;
    bool ExitSucceeds = true;
    bool SystemPowerStateSucceeds = true;
    // Runs inside SetSystemPowerState, which returns only once the machine is up again.
    std::function<void()> WhileSuspended;

    std::vector<std::string> Calls;

private:
    static std::string Flag(bool value) { return value ? "true" : "false"; }
};

} // namespace sys
