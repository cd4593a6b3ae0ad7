#include <gtest/gtest.h>

#include "power/PowerManager.h"
#include "system/fake/FakePowerCalls.h"
#include "system/fake/FakeWaitableObjects.h"

using namespace power;

namespace {

using Calls = std::vector<std::string>;

bool NoMainThread(std::function<void()>, std::stop_token) {
    return false;
}

class PowerManagerIntents : public testing::Test {
protected:
    sys::FakePowerCalls calls;
    sys::FakeWaitableObjects objects;
};

TEST_F(PowerManagerIntents, CreationEnablesTheShutdownPrivilegeThenLooksUpTheEntryPoints) {
    PowerManager manager(NoMainThread, calls, objects);
    EXPECT_EQ(calls.Calls, (Calls{"EnableShutdownPrivilege()", "LookUpEntryPoints()"}));
}

TEST_F(PowerManagerIntents, StandByAndHibernationAreAskedForOnlyWhenPossible) {
    PowerManager manager(NoMainThread, calls, objects);
    calls.SuspendAllowed = false;
    calls.HibernateAllowed = false;
    calls.Calls.clear();
    EXPECT_FALSE(manager.Suspend(true));
    EXPECT_FALSE(manager.Hibernate(true));
    EXPECT_EQ(calls.Calls, (Calls{"IsSuspendAllowed()", "IsHibernateAllowed()"}));

    calls.SuspendAllowed = true;
    calls.HibernateAllowed = true;
    calls.Calls.clear();
    EXPECT_TRUE(manager.Suspend(true));
    EXPECT_TRUE(manager.Hibernate(false));
    EXPECT_EQ(calls.Calls, (Calls{"IsSuspendAllowed()", "SetSystemPowerState(true, true)",
                                  "IsHibernateAllowed()", "SetSystemPowerState(false, false)"}));
}

} // namespace
