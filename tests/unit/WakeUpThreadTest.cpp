#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "power/PowerManager.h"
#include "power/WakeUpThread.h"
#include "system/fake/FakePowerCalls.h"
#include "system/fake/FakeWaitableObjects.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessPlatform.h"

namespace {

using namespace std::chrono_literals;
using Waits = std::vector<std::optional<std::size_t>>;

// Far longer than any step of a worker thread takes; reached only when a test fails.
constexpr auto Patience = 10s;

class WakeUpTimerTest : public testing::Test {
protected:
    WakeUpTimerTest() {
        manager.OnWakeUp = [this](WakeUpThread& sender) {
            senders.push_back(&sender);
            handlerThreads.push_back(std::this_thread::get_id());
            enabledInHandler = manager.IsWakeUpTimerEnabled();
            if (inHandler) {
                inHandler();
            }
        };
    }
    // A held wait would keep a thread from ever ending.
    ~WakeUpTimerTest() override { objects.ReleaseWaits(); }

    // Waits until `done` holds, without running the main thread's queued work.
    static bool Eventually(
        const std::function<bool()>& done, const std::function<void()>& meanwhile = [] {}) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            meanwhile();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Runs the main thread's queued work until `done` holds.
    bool PumpUntil(const std::function<bool()>& done) {
        return Eventually(done, [this] { application.ProcessMessages(); });
    }
    std::vector<std::string> TimerCallNames() const {
        std::vector<std::string> names;
        for (const auto& call : objects.TimerCalls()) {
            names.push_back(call.Name);
        }
        return names;
    }
    WakeUpThread& Latest() { return *manager.LatestWakeUpThread(); }
    PowerManager MakeManager() {
        return PowerManager(
            [this](std::function<void()> work, std::stop_token stop) {
                return application.RunOnMainThread(std::move(work), stop);
            },
            calls, objects);
    }

    sys::FakePowerCalls calls;
    sys::FakeWaitableObjects objects;
    toolkit::HeadlessPlatform platform;
    toolkit::Application application{platform};
    PowerManager manager = MakeManager();

    std::vector<WakeUpThread*> senders;
    std::vector<std::thread::id> handlerThreads;
    bool enabledInHandler = true;
    std::function<void()> inHandler;
};

TEST_F(WakeUpTimerTest, StartReturnsBeforeTheThreadArmsAResumingOneShotTimer) {
    objects.HoldWaits();
    EXPECT_TRUE(manager.StartWakeUpTimer(60));
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_FALSE(manager.StopWakeUpTimer()); // not armed yet: nothing to stop

    objects.ReleaseWaits();
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    EXPECT_TRUE(manager.IsWakeUpTimerEnabled());
    const auto timerCalls = objects.TimerCalls();
    ASSERT_EQ(timerCalls.size(), 1u);
    EXPECT_EQ(timerCalls[0].Name, "SetWaitableTimer");
    EXPECT_EQ(timerCalls[0].Period, 0);
    EXPECT_TRUE(timerCalls[0].Resume);
    EXPECT_EQ(timerCalls[0].Due, objects.UtcNow() + 60 * sys::FileTimeTicksPerSecond);
}

TEST_F(WakeUpTimerTest, DueTimeIsLocalNowToTheMillisecondPlusTheDelayGivenInUtc) {
    // 12:00:00.250 and a little more at two hours east of UTC.
    constexpr std::int64_t TwoHours = 2 * 3600 * sys::FileTimeTicksPerSecond;
    objects.SetClock(sys::FileTimeFromCalendar(2024, 3, 5, 10, 0, 0, 250) + 4321, TwoHours);
    ASSERT_TRUE(manager.StartWakeUpTimer(90));
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    // 12:01:30.250 local.
    EXPECT_EQ(objects.TimerCalls().at(0).Due,
              sys::FileTimeFromCalendar(2024, 3, 5, 10, 1, 30, 250));

    EXPECT_EQ(WakeUpDueTime(objects, 4294967295u),
              sys::FileTimeFromCalendar(2024, 3, 5, 10, 0, 0, 250) +
                  4294967295ull * sys::FileTimeTicksPerSecond);
}

TEST_F(WakeUpTimerTest, ExpiryRaisesOnWakeUpOnceOnTheMainThreadWithTheTimerAsSender) {
    ASSERT_TRUE(manager.StartWakeUpTimer(30));
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    objects.Advance(29999ms);
    application.ProcessMessages();
    EXPECT_TRUE(senders.empty());
    EXPECT_TRUE(manager.IsWakeUpTimerEnabled());

    objects.Advance(1ms);
    ASSERT_TRUE(PumpUntil([&] { return !senders.empty(); }));
    EXPECT_EQ(senders[0], &Latest());
    EXPECT_NE(static_cast<void*>(senders[0]), static_cast<void*>(&manager));
    EXPECT_EQ(handlerThreads[0], std::this_thread::get_id());
    EXPECT_FALSE(enabledInHandler);
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());

    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    objects.Advance(1h);
    application.ProcessMessages();
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(WakeUpTimerTest, ZeroDelayExpiresAtOnce) {
    ASSERT_TRUE(manager.StartWakeUpTimer(0));
    ASSERT_TRUE(PumpUntil([&] { return !senders.empty(); }));
    EXPECT_TRUE(manager.WaitForWakeUpTimerArming(Patience)); // it was armed, then expired
    EXPECT_EQ(objects.TimerCalls().at(0).Due, objects.UtcNow());
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_TRUE(Latest().WaitUntilEnded(Patience));
}

TEST_F(WakeUpTimerTest, StartWhileArmedIsRefusedAndKeepsTheDueTime) {
    ASSERT_TRUE(manager.StartWakeUpTimer(60));
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    WakeUpThread* armed = &Latest();
    EXPECT_FALSE(manager.StartWakeUpTimer(10));
    EXPECT_EQ(&Latest(), armed);
    EXPECT_EQ(objects.TimersCreated(), 1);
    EXPECT_EQ(objects.TimerCalls().size(), 1u);
}

TEST_F(WakeUpTimerTest, StopCancelsTheArmedTimerAndNoWakeUpFollows) {
    EXPECT_FALSE(manager.StopWakeUpTimer()); // nothing armed
    EXPECT_EQ(objects.TimersCreated(), 0);

    ASSERT_TRUE(manager.StartWakeUpTimer(60));
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    EXPECT_TRUE(manager.StopWakeUpTimer());
    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_EQ(TimerCallNames(),
              (std::vector<std::string>{"SetWaitableTimer", "CancelWaitableTimer"}));

    objects.Advance(1h);
    application.ProcessMessages();
    EXPECT_TRUE(senders.empty());
    EXPECT_TRUE(manager.StartWakeUpTimer(60)); // a new request is welcome
}

TEST_F(WakeUpTimerTest, StartRequestWinsOverAStopRequestThatCameWithIt) {
    objects.HoldWaits();
    ASSERT_TRUE(manager.StartWakeUpTimer(60));
    Latest().Stop();
    objects.ReleaseWaits();
    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    EXPECT_EQ(objects.WaitResults(), (Waits{0, 1}));
    EXPECT_EQ(TimerCallNames(),
              (std::vector<std::string>{"SetWaitableTimer", "CancelWaitableTimer"}));
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
}

TEST_F(WakeUpTimerTest, StopRequestWinsOverAnExpiryThatCameWithIt) {
    ASSERT_TRUE(manager.StartWakeUpTimer(10));
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    objects.HoldWaits();
    objects.Advance(10s);
    EXPECT_TRUE(manager.StopWakeUpTimer());
    objects.ReleaseWaits();
    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    EXPECT_EQ(objects.WaitResults(), (Waits{0, 1}));
    application.ProcessMessages();
    EXPECT_TRUE(senders.empty());
}

TEST_F(WakeUpTimerTest, SecondStartBeforeTheFirstArmsMakesASecondTimer) {
    objects.HoldWaits();
    ASSERT_TRUE(manager.StartWakeUpTimer(10));
    WakeUpThread* first = &Latest();
    ASSERT_TRUE(manager.StartWakeUpTimer(20));
    EXPECT_NE(&Latest(), first);
    EXPECT_EQ(Latest().Interval(), 20u);
    objects.ReleaseWaits();
    ASSERT_TRUE(Eventually([&] { return objects.TimerCalls().size() == 2; }));
    std::set<int> armed;
    for (const auto& call : objects.TimerCalls()) {
        armed.insert(call.Timer);
    }
    EXPECT_EQ(armed, (std::set<int>{1, 2}));
    ASSERT_TRUE(manager.IsWakeUpTimerEnabled());

    // A stop cancels both wake-ups, so none is left to surprise the user.
    EXPECT_TRUE(manager.StopWakeUpTimer());
    ASSERT_TRUE(first->WaitUntilEnded(Patience));
    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    std::set<int> cancelled;
    for (const auto& call : objects.TimerCalls()) {
        if (call.Name == "CancelWaitableTimer") {
            cancelled.insert(call.Timer);
        }
    }
    EXPECT_EQ(cancelled, (std::set<int>{1, 2}));
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    objects.Advance(1h);
    application.ProcessMessages();
    EXPECT_TRUE(senders.empty());
}

TEST_F(WakeUpTimerTest, StopReachesTheArmedThreadWhenALaterOneFailedToArm) {
    objects.HoldWaits();
    ASSERT_TRUE(manager.StartWakeUpTimer(10));
    WakeUpThread* first = &Latest();
    objects.FailTimerSetting = true; // only the second thread's timer refuses to arm
    ASSERT_TRUE(manager.StartWakeUpTimer(20));
    objects.FailTimerSetting = false;
    objects.ReleaseWaits();
    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    ASSERT_TRUE(Eventually([&] { return manager.IsWakeUpTimerEnabled(); }));

    EXPECT_TRUE(manager.StopWakeUpTimer());
    ASSERT_TRUE(first->WaitUntilEnded(Patience));
    EXPECT_EQ(objects.TimerCalls().back().Name, "CancelWaitableTimer");
    EXPECT_EQ(objects.TimerCalls().back().Timer, 1);
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_TRUE(manager.StartWakeUpTimer(60)); // no longer refused
}

TEST_F(WakeUpTimerTest, OnWakeUpMayStartTheNextTimer) {
    bool restarted = false;
    inHandler = [&] { restarted = manager.StartWakeUpTimer(60); };
    ASSERT_TRUE(manager.StartWakeUpTimer(5));
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    objects.Advance(5s);
    ASSERT_TRUE(PumpUntil([&] { return !senders.empty(); }));
    EXPECT_FALSE(enabledInHandler);
    EXPECT_TRUE(restarted);
    ASSERT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    EXPECT_TRUE(manager.IsWakeUpTimerEnabled());
    EXPECT_EQ(objects.TimersCreated(), 2);
}

TEST_F(WakeUpTimerTest, ATimerTheSystemDidNotArmIsNotReportedAndDoesNotBlockTheNext) {
    objects.FailTimerSetting = true;
    ASSERT_TRUE(manager.StartWakeUpTimer(60));
    EXPECT_FALSE(manager.WaitForWakeUpTimerArming(Patience));
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    EXPECT_FALSE(manager.StopWakeUpTimer());

    objects.FailTimerSetting = false;
    ASSERT_TRUE(manager.StartWakeUpTimer(60));
    EXPECT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
    EXPECT_TRUE(manager.IsWakeUpTimerEnabled());
}

TEST_F(WakeUpTimerTest, AFailedWaitEndsTheThreadInsteadOfWaitingAgain) {
    for (auto* failure : {&objects.FailTimerCreation, &objects.FailEventCreation}) {
        *failure = true;
        ASSERT_TRUE(manager.StartWakeUpTimer(60));
        *failure = false;
        EXPECT_FALSE(manager.WaitForWakeUpTimerArming(Patience));
        ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
        EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    }
    EXPECT_EQ(objects.WaitResults(), (Waits{std::nullopt, std::nullopt}));
    EXPECT_TRUE(objects.TimerCalls().empty());
}

TEST_F(WakeUpTimerTest, WaitingForTheArmingIsBounded) {
    EXPECT_FALSE(manager.WaitForWakeUpTimerArming(Patience)); // no timer thread at all

    objects.HoldWaits();
    ASSERT_TRUE(manager.StartWakeUpTimer(60));
    EXPECT_FALSE(manager.WaitForWakeUpTimerArming(20ms));
    objects.ReleaseWaits();
    EXPECT_TRUE(manager.WaitForWakeUpTimerArming(Patience));
}

TEST_F(WakeUpTimerTest, AManagerGoingAwayEndsItsThreadsEvenWithAWakeUpUndelivered) {
    int wakeUps = 0;
    std::shared_ptr<WakeUpThread> thread;
    {
        PowerManager going = MakeManager();
        going.OnWakeUp = [&](WakeUpThread&) { ++wakeUps; };
        ASSERT_TRUE(going.StartWakeUpTimer(60));
        ASSERT_TRUE(going.WaitForWakeUpTimerArming(Patience));
        thread = going.LatestWakeUpThread();
    }
    EXPECT_TRUE(thread->Ended());
    {
        const std::size_t waitsBefore = objects.WaitResults().size();
        PowerManager going = MakeManager();
        going.OnWakeUp = [&](WakeUpThread&) { ++wakeUps; };
        ASSERT_TRUE(going.StartWakeUpTimer(0));
        // Start, then the expiry: the thread now waits for a main thread that
        // does not run its report.
        ASSERT_TRUE(Eventually([&] { return objects.WaitResults().size() == waitsBefore + 2; }));
        EXPECT_EQ(objects.WaitResults().back(), 2u);
        thread = going.LatestWakeUpThread();
    }
    EXPECT_TRUE(thread->Ended());
    application.ProcessMessages();
    EXPECT_EQ(wakeUps, 0);
}

} // namespace
