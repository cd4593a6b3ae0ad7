#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "power/PowerManager.h"
#include "system/fake/FakeWaitableObjects.h"
#include "system/fake/power/FakePowerPrimitives.h"
#include "system/power/SystemPowerCalls.h"

using namespace power;

namespace {

using Calls = std::vector<std::string>;

// No work reaches a main thread here: these managers arm no timer.
bool NoMainThread(std::function<void()>, std::stop_token) {
    return false;
}

// The power manager on the system's power calls as the Win32 back end makes
// them, over a recording fake of the single system calls.
class PowerManagerTest : public testing::Test {
protected:
    // A new manager; the calls recorded so far are cleared, so that a test sees
    // only what follows its creation.
    PowerManager& Create() {
        managers.push_back(std::make_unique<PowerManager>(NoMainThread, power, objects));
        return *managers.back();
    }
    PowerManager& CreateAndForget() {
        PowerManager& manager = Create();
        calls.Calls.clear();
        return manager;
    }

    sys::FakePowerPrimitives calls;
    sys::SystemPowerCalls power{calls};
    sys::FakeWaitableObjects objects;
    std::vector<std::unique_ptr<PowerManager>> managers;
};

TEST_F(PowerManagerTest, CreationEnablesTheShutdownPrivilegeThenLooksUpTheEntryPoints) {
    Create();
    EXPECT_EQ(calls.Calls, (Calls{
                               "OpenProcessToken(0x28)",
                               "LookupPrivilegeValueW(SeShutdownPrivilege)",
                               "AdjustTokenPrivileges(0:19, 2)",
                               "CloseHandle(token)",
                               "LoadLibraryW(powrprof.dll)",
                               "GetProcAddress(powrprof.dll, IsPwrHibernateAllowed)",
                               "GetProcAddress(powrprof.dll, IsPwrSuspendAllowed)",
                               "GetProcAddress(powrprof.dll, CallNtPowerInformation)",
                               "GetModuleHandleW(USER32.DLL)",
                               "GetProcAddress(USER32.DLL, LockWorkStation)",
                           }));
}

TEST_F(PowerManagerTest, EnablePrivilegeClosesTheTokenOnEveryPath) {
    struct Case {
        const char* Name;
        bool TokenOpens, PrivilegeKnown, AdjustSucceeds;
        bool Result;
        Calls Expected;
    };
    const Case cases[] = {
        {"accepted",
         true,
         true,
         true,
         true,
         {"OpenProcessToken(0x28)", "LookupPrivilegeValueW(SeShutdownPrivilege)",
          "AdjustTokenPrivileges(0:19, 2)", "CloseHandle(token)"}},
        {"adjustment refused",
         true,
         true,
         false,
         false,
         {"OpenProcessToken(0x28)", "LookupPrivilegeValueW(SeShutdownPrivilege)",
          "AdjustTokenPrivileges(0:19, 2)", "CloseHandle(token)"}},
        {"unknown privilege",
         true,
         false,
         true,
         false,
         {"OpenProcessToken(0x28)", "LookupPrivilegeValueW(SeShutdownPrivilege)",
          "CloseHandle(token)"}},
        {"no token", false, true, true, false, {"OpenProcessToken(0x28)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        sys::FakePowerPrimitives fake;
        fake.TokenOpens = c.TokenOpens;
        fake.AdjustSucceeds = c.AdjustSucceeds;
        if (!c.PrivilegeKnown) {
            fake.Privileges.clear();
        }
        EXPECT_EQ(sys::SystemPowerCalls(fake).EnableShutdownPrivilege(), c.Result);
        EXPECT_EQ(fake.Calls, c.Expected);
        EXPECT_EQ(fake.OpenTokens, 0);
    }
}

TEST_F(PowerManagerTest, CreationGoesOnWhenThePrivilegeIsRefused) {
    calls.TokenOpens = false;
    PowerManager& manager = Create();
    EXPECT_TRUE(manager.IsSuspendAllowed());
    EXPECT_TRUE(manager.LockWorkStation());
}

TEST_F(PowerManagerTest, ExitWindowsFlagsForEveryActionAndForceValue) {
    using Action = bool (PowerManager::*)(bool);
    struct Case {
        const char* Name;
        Action Run;
        bool Force;
        const char* Call;
    };
    const Case cases[] = {
        {"Logoff", &PowerManager::Logoff, false, "ExitWindowsEx(0, 0)"},
        {"Logoff", &PowerManager::Logoff, true, "ExitWindowsEx(4, 0)"},
        {"Shutdown", &PowerManager::Shutdown, false, "ExitWindowsEx(1, 0)"},
        {"Shutdown", &PowerManager::Shutdown, true, "ExitWindowsEx(5, 0)"},
        {"Reboot", &PowerManager::Reboot, false, "ExitWindowsEx(2, 0)"},
        {"Reboot", &PowerManager::Reboot, true, "ExitWindowsEx(6, 0)"},
        {"Poweroff", &PowerManager::Poweroff, false, "ExitWindowsEx(8, 0)"},
        {"Poweroff", &PowerManager::Poweroff, true, "ExitWindowsEx(12, 0)"},
    };
    PowerManager& manager = CreateAndForget();
    for (const Case& c : cases) {
        for (bool succeeds : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.Name << " force " << c.Force << " succeeds " << succeeds);
            calls.Calls.clear();
            calls.ExitWindowsExSucceeds = succeeds;
            EXPECT_EQ((manager.*c.Run)(c.Force), succeeds);
            EXPECT_EQ(calls.Calls, Calls{c.Call});
        }
    }
}

TEST_F(PowerManagerTest, SuspendAndHibernateAskFirstThenPassForceUnchanged) {
    using Action = bool (PowerManager::*)(bool);
    struct Case {
        const char* Name;
        Action Run;
        const char* Query;
        bool Force;
        const char* Call;
    };
    const Case cases[] = {
        {"Suspend", &PowerManager::Suspend, "IsPwrSuspendAllowed()", false,
         "SetSystemPowerState(TRUE, FALSE)"},
        {"Suspend", &PowerManager::Suspend, "IsPwrSuspendAllowed()", true,
         "SetSystemPowerState(TRUE, TRUE)"},
        {"Hibernate", &PowerManager::Hibernate, "IsPwrHibernateAllowed()", false,
         "SetSystemPowerState(FALSE, FALSE)"},
        {"Hibernate", &PowerManager::Hibernate, "IsPwrHibernateAllowed()", true,
         "SetSystemPowerState(FALSE, TRUE)"},
    };
    PowerManager& manager = CreateAndForget();
    auto& entries = calls.SystemLibraries.at(L"powrprof.dll");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << " force " << c.Force);
        entries = {{"IsPwrSuspendAllowed", 2}, {"IsPwrHibernateAllowed", 2}};
        for (bool succeeds : {true, false}) {
            calls.Calls.clear();
            calls.SetSystemPowerStateSucceeds = succeeds;
            EXPECT_EQ((manager.*c.Run)(c.Force), succeeds);
            EXPECT_EQ(calls.Calls, (Calls{c.Query, c.Call}));
        }

        entries = {{"IsPwrSuspendAllowed", 0}, {"IsPwrHibernateAllowed", 0}};
        calls.Calls.clear();
        calls.SetSystemPowerStateSucceeds = true;
        EXPECT_FALSE((manager.*c.Run)(c.Force));
        EXPECT_EQ(calls.Calls, Calls{c.Query}); // refused: nothing further
    }
}

TEST_F(PowerManagerTest, MissingPowerProfileLibraryOrEntriesReadAsRefusals) {
    struct Case {
        const char* Name;
        std::function<void(sys::FakePowerPrimitives&)> Machine;
    };
    const Case cases[] = {
        {"no library", [](sys::FakePowerPrimitives& fake) { fake.SystemLibraries.clear(); }},
        {"no entries",
         [](sys::FakePowerPrimitives& fake) { fake.SystemLibraries.at(L"powrprof.dll").clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        sys::FakePowerPrimitives fake;
        c.Machine(fake);
        sys::SystemPowerCalls freshPower(fake);
        PowerManager manager(NoMainThread, freshPower, objects);
        fake.Calls.clear();
        EXPECT_FALSE(manager.IsSuspendAllowed());
        EXPECT_FALSE(manager.IsHibernateAllowed());
        EXPECT_FALSE(manager.Suspend(true));
        EXPECT_FALSE(manager.Hibernate(false));
        EXPECT_EQ(fake.Calls, Calls{});
    }
}

TEST_F(PowerManagerTest, ModernStandbyIsTheLowPowerIdleFlagOfASuccessfulCapabilitiesQuery) {
    struct Case {
        const char* Name;
        bool HasEntry;
        std::int32_t Status;
        bool Flag;
        bool Expected;
    };
    const Case cases[] = {
        {"flag set", true, 0, true, true},
        {"flag clear", true, 0, false, false},
        {"query failed", true, std::int32_t(0xC0000022), true, false},
        {"no such entry point", false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        sys::FakePowerPrimitives fake;
        auto& entries = fake.SystemLibraries.at(L"powrprof.dll");
        if (c.HasEntry) {
            entries.at("CallNtPowerInformation") = c.Status;
        } else {
            entries.erase("CallNtPowerInformation");
        }
        fake.ModernStandby = c.Flag;
        sys::SystemPowerCalls freshPower(fake);
        freshPower.LookUpEntryPoints();
        fake.Calls.clear();
        EXPECT_EQ(freshPower.HasModernStandby(), c.Expected);
        EXPECT_EQ(fake.Calls, c.HasEntry ? Calls{"CallNtPowerInformation()"} : Calls{});
    }
}

TEST_F(PowerManagerTest, LockWorkStationComesFromTheLoadedUserModule) {
    PowerManager& manager = CreateAndForget();
    EXPECT_TRUE(manager.LockWorkStation());
    calls.LoadedModules.at(L"USER32.DLL").at("LockWorkStation") = 0;
    EXPECT_FALSE(manager.LockWorkStation());
    EXPECT_EQ(calls.Calls, (Calls{"LockWorkStation()", "LockWorkStation()"}));

    for (bool moduleLoaded : {true, false}) {
        SCOPED_TRACE(moduleLoaded ? "no entry point" : "no module");
        sys::FakePowerPrimitives fake;
        if (moduleLoaded) {
            fake.LoadedModules.at(L"USER32.DLL").clear();
        } else {
            fake.LoadedModules.clear();
        }
        sys::SystemPowerCalls freshPower(fake);
        PowerManager lacking(NoMainThread, freshPower, objects);
        fake.Calls.clear();
        EXPECT_FALSE(lacking.LockWorkStation());
        EXPECT_EQ(fake.Calls, Calls{});
    }
}

TEST_F(PowerManagerTest, EveryCreationLooksTheEntryPointsUpAgainForAllInstances) {
    auto& entries = calls.SystemLibraries.at(L"powrprof.dll");
    entries.erase("IsPwrSuspendAllowed");
    PowerManager& first = Create();
    EXPECT_FALSE(first.IsSuspendAllowed());

    entries["IsPwrSuspendAllowed"] = 1;
    PowerManager& second = Create();
    EXPECT_TRUE(first.IsSuspendAllowed());
    EXPECT_TRUE(second.IsSuspendAllowed());

    // A library that no longer loads leaves the entry points as they were.
    const sys::EntryPoint suspendBefore = power.IsPwrSuspendAllowedProc;
    const sys::EntryPoint hibernateBefore = power.IsPwrHibernateAllowedProc;
    calls.SystemLibraries.clear();
    Create();
    EXPECT_EQ(power.IsPwrSuspendAllowedProc, suspendBefore);
    EXPECT_EQ(power.IsPwrHibernateAllowedProc, hibernateBefore);
    EXPECT_NE(power.IsPwrSuspendAllowedProc, 0u);
}

} // namespace
