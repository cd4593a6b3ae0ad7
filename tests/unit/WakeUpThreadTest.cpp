#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "power/PowerManager.h"
#include "power/WakeUpThread.h"
#include "system/fake/FakePowerCalls.h"
#include "system/fake/FakeWaitableObjects.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace power;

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

    // Lets the thread's wait take what is signalled, and waits until it ended.
    bool ReleaseUntilEnded() {
        objects.ReleaseWaits();
        return Latest().WaitUntilEnded(Patience);
    }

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

TEST_F(WakeUpTimerTest, StartArmsAResumingOneShotTimerBeforeItReturns) {
    EXPECT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::Armed);
    EXPECT_TRUE(manager.IsWakeUpTimerEnabled());
    const auto timerCalls = objects.TimerCalls();
    ASSERT_EQ(timerCalls.size(), 1u);
    EXPECT_EQ(timerCalls[0].Name, "SetWaitableTimer");
    EXPECT_EQ(timerCalls[0].Period, 0);
    EXPECT_TRUE(timerCalls[0].Resume);
    EXPECT_EQ(timerCalls[0].Due, objects.UtcNow() + 60 * sys::FileTimeTicksPerSecond);
    EXPECT_EQ(Latest().DueUtc(), timerCalls[0].Due);
}

TEST_F(WakeUpTimerTest, DueTimeIsLocalNowToTheMillisecondPlusTheDelayGivenInUtc) {
    // 12:00:00.250 and a little more at two hours east of UTC.
    constexpr std::int64_t TwoHours = 2 * 3600 * sys::FileTimeTicksPerSecond;
    objects.SetClock(sys::FileTimeFromCalendar(2024, 3, 5, 10, 0, 0, 250) + 4321, TwoHours);
    ASSERT_EQ(manager.StartWakeUpTimer(90), WakeUpArming::Armed);
    // 12:01:30.250 local.
    EXPECT_EQ(objects.TimerCalls().at(0).Due,
              sys::FileTimeFromCalendar(2024, 3, 5, 10, 1, 30, 250));

    EXPECT_EQ(WakeUpDueTime(objects, 4294967295u),
              sys::FileTimeFromCalendar(2024, 3, 5, 10, 0, 0, 250) +
                  4294967295ull * sys::FileTimeTicksPerSecond);
}

TEST_F(WakeUpTimerTest, ExpiryRaisesOnWakeUpOnceOnTheMainThreadWithTheTimerAsSender) {
    ASSERT_EQ(manager.StartWakeUpTimer(30), WakeUpArming::Armed);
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
    ASSERT_EQ(manager.StartWakeUpTimer(0), WakeUpArming::Armed);
    ASSERT_TRUE(PumpUntil([&] { return !senders.empty(); }));
    EXPECT_EQ(objects.TimerCalls().at(0).Due, objects.UtcNow());
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_TRUE(Latest().WaitUntilEnded(Patience));
}

TEST_F(WakeUpTimerTest, StartWhileArmedIsRefusedAndKeepsTheDueTime) {
    ASSERT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::Armed);
    WakeUpThread* armed = &Latest();
    EXPECT_EQ(manager.StartWakeUpTimer(10), WakeUpArming::Refused);
    EXPECT_EQ(&Latest(), armed);
    EXPECT_EQ(objects.TimersCreated(), 1);
    EXPECT_EQ(objects.TimerCalls().size(), 1u);
}

TEST_F(WakeUpTimerTest, StopCancelsTheArmedTimerAndNoWakeUpFollows) {
    EXPECT_FALSE(manager.StopWakeUpTimer()); // nothing armed
    EXPECT_EQ(objects.TimersCreated(), 0);

    objects.HoldWaits();
    ASSERT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::Armed);
    EXPECT_TRUE(manager.StopWakeUpTimer());
    // At once, before the thread cancels the timer, so that the next request is not refused.
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_EQ(manager.StartWakeUpTimer(120), WakeUpArming::Armed);
    EXPECT_TRUE(manager.StopWakeUpTimer());
    ASSERT_TRUE(ReleaseUntilEnded());
    ASSERT_TRUE(Eventually([&] { return TimerCallNames().size() == 4; }));
    EXPECT_EQ(TimerCallNames(),
              (std::vector<std::string>{"SetWaitableTimer", "SetWaitableTimer",
                                        "CancelWaitableTimer", "CancelWaitableTimer"}));

    objects.Advance(1h);
    application.ProcessMessages();
    EXPECT_TRUE(senders.empty());
    EXPECT_FALSE(manager.StopWakeUpTimer());
}

TEST_F(WakeUpTimerTest, StopRequestWinsOverAnExpiryThatCameWithIt) {
    objects.HoldWaits();
    ASSERT_EQ(manager.StartWakeUpTimer(10), WakeUpArming::Armed);
    objects.Advance(10s);
    EXPECT_TRUE(manager.StopWakeUpTimer());
    ASSERT_TRUE(ReleaseUntilEnded());
    EXPECT_EQ(objects.WaitResults(), (Waits{0}));
    application.ProcessMessages();
    EXPECT_TRUE(senders.empty());
}

TEST_F(WakeUpTimerTest, AStopBeforeTheDueTimeOnlyCancelsAWakeUpStillToCome) {
    // Before the due time: cancelled.
    objects.HoldWaits();
    ASSERT_EQ(manager.StartWakeUpTimer(10), WakeUpArming::Armed);
    objects.Advance(9999ms);
    EXPECT_TRUE(manager.StopWakeUpTimerBeforeDue());
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    ASSERT_TRUE(ReleaseUntilEnded());
    EXPECT_EQ(TimerCallNames().back(), "CancelWaitableTimer");

    // Due, though the thread has not taken the expiry yet: it is reported.
    objects.HoldWaits();
    ASSERT_EQ(manager.StartWakeUpTimer(10), WakeUpArming::Armed);
    objects.Advance(10s);
    EXPECT_FALSE(manager.StopWakeUpTimerBeforeDue());
    objects.ReleaseWaits();
    ASSERT_TRUE(PumpUntil([&] { return !senders.empty(); }));
    EXPECT_EQ(TimerCallNames().back(), "SetWaitableTimer");

    // Nothing armed: nothing to stop.
    EXPECT_FALSE(manager.StopWakeUpTimerBeforeDue());
}

TEST_F(WakeUpTimerTest, OnWakeUpMayStartTheNextTimer) {
    WakeUpArming restarted = WakeUpArming::Failed;
    inHandler = [&] { restarted = manager.StartWakeUpTimer(60); };
    ASSERT_EQ(manager.StartWakeUpTimer(5), WakeUpArming::Armed);
    objects.Advance(5s);
    ASSERT_TRUE(PumpUntil([&] { return !senders.empty(); }));
    EXPECT_FALSE(enabledInHandler);
    EXPECT_EQ(restarted, WakeUpArming::Armed);
    EXPECT_TRUE(manager.IsWakeUpTimerEnabled());
    EXPECT_EQ(objects.TimersCreated(), 2);
}

TEST_F(WakeUpTimerTest, ATimerThatCannotWakeTheMachineOrWasNotArmedLeavesNothingArmed) {
    objects.TimersCannotWake = true;
    EXPECT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::CannotWake);
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_EQ(TimerCallNames(),
              (std::vector<std::string>{"SetWaitableTimer", "CancelWaitableTimer"}));
    objects.TimersCannotWake = false;

    objects.FailTimerSetting = true;
    EXPECT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::Failed);
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_FALSE(manager.StopWakeUpTimer());
    objects.FailTimerSetting = false;

    objects.FailTimerCreation = true;
    EXPECT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::Failed);
    objects.FailTimerCreation = false;

    EXPECT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::Armed);
}

TEST_F(WakeUpTimerTest, AThreadThatCannotWaitCancelsItsTimerAndEnds) {
    objects.FailEventCreation = true;
    ASSERT_EQ(manager.StartWakeUpTimer(60), WakeUpArming::Armed);
    objects.FailEventCreation = false;
    ASSERT_TRUE(Latest().WaitUntilEnded(Patience));
    EXPECT_FALSE(manager.IsWakeUpTimerEnabled());
    EXPECT_EQ(objects.WaitResults(), (Waits{std::nullopt}));
    EXPECT_EQ(TimerCallNames().back(), "CancelWaitableTimer");
}

// The program's end leaves an armed wake-up to the system; one the user
// stopped just before is cancelled all the same.
TEST_F(WakeUpTimerTest, AManagerGoingAwayEndsItsThreadsEvenWithAWakeUpUndelivered) {
    int wakeUps = 0;
    std::shared_ptr<WakeUpThread> thread;
    {
        PowerManager going = MakeManager();
        going.OnWakeUp = [&](WakeUpThread&) { ++wakeUps; };
        ASSERT_EQ(going.StartWakeUpTimer(60), WakeUpArming::Armed);
        thread = going.LatestWakeUpThread();
    }
    EXPECT_TRUE(thread->Ended());
    EXPECT_EQ(TimerCallNames(), std::vector<std::string>{"SetWaitableTimer"});
    {
        PowerManager going = MakeManager();
        ASSERT_EQ(going.StartWakeUpTimer(60), WakeUpArming::Armed);
        EXPECT_TRUE(going.StopWakeUpTimer());
    }
    EXPECT_EQ(TimerCallNames(), (std::vector<std::string>{"SetWaitableTimer", "SetWaitableTimer",
                                                          "CancelWaitableTimer"}));
    {
        const std::size_t waitsBefore = objects.WaitResults().size();
        PowerManager going = MakeManager();
        going.OnWakeUp = [&](WakeUpThread&) { ++wakeUps; };
        ASSERT_EQ(going.StartWakeUpTimer(0), WakeUpArming::Armed);
        // The expiry: the thread now waits for a main thread that does not run its report.
        ASSERT_TRUE(Eventually([&] { return objects.WaitResults().size() == waitsBefore + 1; }));
        EXPECT_EQ(objects.WaitResults().back(), 1u);
        thread = going.LatestWakeUpThread();
    }
    EXPECT_TRUE(thread->Ended());
    application.ProcessMessages();
    EXPECT_EQ(wakeUps, 0);
}

} // namespace
