/*
 * Checks the Win32 power primitives, and the classes built on them, against what Windows itself
 * answers. Two tests ask the primitives for privileges, libraries and entry points, some of which
 * exist and some of which do not. The third puts a PowerManager on top and compares its answers
 * with the same library functions called by hand. The last one compares the exit flags with the
 * SDK's constants.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <powrprof.h>

#include "NoPowerActions.h"
#include "power/PowerManager.h"
#include "system/power/SystemPowerCalls.h"
#include "system/win32/Win32WaitableObjects.h"

using namespace power;

namespace {

TEST(PowerCallsWin32, TheShutdownPrivilegeIsKnownAndAnUnknownOneIsRefused) {
    sys::Win32PowerPrimitives calls;
    const auto shutdown = calls.LookUpPrivilege(L"SeShutdownPrivilege");
    ASSERT_TRUE(shutdown);
    EXPECT_EQ(*shutdown, (sys::Luid{19, 0})); // SE_SHUTDOWN_PRIVILEGE

    EXPECT_TRUE(sys::SystemPowerCalls(calls).EnableShutdownPrivilege());
    EXPECT_FALSE(sys::EnablePrivilege(calls, L"SeNoSuchPrivilege"));
}

TEST(PowerCallsWin32, EntryPointsAreFoundAtRunTime) {
    sys::Win32PowerPrimitives calls;
    const sys::ModuleId powrprof = calls.OpenSystemLibrary(L"powrprof.dll");
    // Module and entry point ids are plain numbers here, with 0 for one that was not found.
    ASSERT_NE(powrprof, 0u);
    EXPECT_NE(calls.FindEntryPoint(powrprof, "IsPwrSuspendAllowed"), 0u);
    EXPECT_NE(calls.FindEntryPoint(powrprof, "IsPwrHibernateAllowed"), 0u);
    EXPECT_EQ(calls.FindEntryPoint(powrprof, "NoSuchEntry"), 0u);
    EXPECT_EQ(calls.OpenSystemLibrary(L"nosuchlibrary.dll"), 0u);

    // Windows compares module names without regard to case, so the capitals must find the module
    // too.
    const sys::ModuleId user32 = calls.LoadedModule(L"USER32.DLL");
    ASSERT_NE(user32, 0u);
    EXPECT_NE(calls.FindEntryPoint(user32, "LockWorkStation"), 0u);
    EXPECT_EQ(calls.LoadedModule(L"notloaded.dll"), 0u);
}

TEST(PowerCallsWin32, TheManagersAllowedQueriesAgreeWithTheLibrary) {
    test::NoPowerActions calls;
    sys::SystemPowerCalls power(calls);
    sys::Win32WaitableObjects objects;
    PowerManager manager([](std::function<void()>, std::stop_token) { return false; }, power,
                         objects);
    EXPECT_NE(power.LockWorkStationProc, 0u);

    // GetModuleHandleW loads nothing and takes no reference, so this works only once the manager
    // exists.
    HMODULE powrprof = ::GetModuleHandleW(L"powrprof.dll");
    ASSERT_NE(powrprof, nullptr); // loaded by the manager, and kept
    const auto suspendAllowed = reinterpret_cast<decltype(&::IsPwrSuspendAllowed)>(
        reinterpret_cast<void*>(::GetProcAddress(powrprof, "IsPwrSuspendAllowed")));
    const auto hibernateAllowed = reinterpret_cast<decltype(&::IsPwrHibernateAllowed)>(
        reinterpret_cast<void*>(::GetProcAddress(powrprof, "IsPwrHibernateAllowed")));
    EXPECT_EQ(manager.IsSuspendAllowed(), suspendAllowed() != 0);
    EXPECT_EQ(manager.IsHibernateAllowed(), hibernateAllowed() != 0);
}

TEST(PowerCallsWin32, ExitWindowsFlagsAreTheSystemsOwn) {
    struct Case {
        sys::ExitKind Kind;
        UINT Flags;
    };
    const Case cases[] = {
        {sys::ExitKind::LogOff, EWX_LOGOFF},
        {sys::ExitKind::ShutDown, EWX_SHUTDOWN},
        {sys::ExitKind::Reboot, EWX_REBOOT},
        {sys::ExitKind::PowerOff, EWX_POWEROFF},
    };
    for (const Case& c : cases) {
        // Force adds one bit and changes nothing else: Reboot is 2, and 6 when forced. EWX_LOGOFF
        // is 0, so a forced log-off is EWX_FORCE alone.
        EXPECT_EQ(sys::ExitWindowsFlags(c.Kind, false), c.Flags);
        EXPECT_EQ(sys::ExitWindowsFlags(c.Kind, true), c.Flags | EWX_FORCE);
    }
}

} // namespace
