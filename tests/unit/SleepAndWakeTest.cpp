#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "app/Program.h"
#include "settings/SettingsCodec.h"
#include "system/fake/FakeSystem.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace app;
using namespace session;
using namespace settingswindow;
using namespace power;
using namespace plans;
using namespace settings;
using namespace controls;

namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

const std::wstring Documents = L"C:\\Users\\ana\\Documents";
const std::wstring Folder = Documents + L"\\Brenholt\\Orvalis";

// A whole program on a fake machine, whose stand-by, hibernation and wake-up
// timers the tests drive: the resumes come to the toolbar as Windows sends them.
class SleepAndWake : public testing::Test {
protected:
    SleepAndWake() {
        fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
        fakes.Folders.Folders[sys::UserFolder::Startup] = L"C:\\Users\\ana\\Startup";
        fakes.Files.Directories.insert(Documents);
    }

    // Starts with the wake-ups on, Stand By's at 08:00 and Hibernate's at 00:30.
    void Start(const std::function<void(Settings&)>& change = [](Settings&) {}) {
        Settings settings;
        settings.WakeFromStandBy = true;
        settings.WakeFromHibernate = true;
        settings.StandByWakeDelay = 8 * 3600;
        settings.HibernateWakeDelay = 30 * 60;
        change(settings);
        fakes.Files.Directories.insert(Documents + L"\\Brenholt");
        fakes.Files.Directories.insert(Folder);
        const SettingsBytes bytes = EncodeSettings(settings);
        fakes.Files.Files[Folder + L"\\power.ini"].assign(bytes.begin(), bytes.end());
        ASSERT_TRUE(program.Start());
        program.Run();
        fakes.Power.Calls.clear();
    }

    ToolbarWindow& Bar() { return *program.Toolbar; }
    PowerManager& Manager() { return Bar().Commands().Manager(); }
    void Click(Command command) {
        const RoundGlyphButton& button = Bar().Button(command);
        const int x = button.Left() + 20;
        const int y = button.Top() + 20;
        platform.PointerMove(Bar().Handle(), x, y);
        platform.ButtonDown(Bar().Handle(), toolkit::MouseButton::Left, x, y);
        platform.ButtonUp(Bar().Handle(), toolkit::MouseButton::Left, x, y);
        Settle();
    }
    void ChooseMenuItem(Command command) {
        platform.RightClickTrayIcon(0);
        platform.ChooseTrayMenuItem(0, int(command));
        Settle();
    }
    // Every resume brings the automatic report; a person's brings the user's after it.
    void Resume(bool byUser) {
        platform.ResumeSession(Bar().Handle());
        if (byUser) {
            platform.ResumeByUser(Bar().Handle());
        }
        Settle();
    }
    // A stopped wake-up's thread cancels its timer on its own: wait for that.
    void Settle() {
        const auto& latest = Manager().LatestWakeUpThread();
        if (latest && !latest->Armed()) {
            ASSERT_TRUE(PumpUntil([&] { return latest->Ended(); }));
        }
    }
    int Transitions() const {
        return int(std::count_if(
            fakes.Power.Calls.begin(), fakes.Power.Calls.end(),
            [](const std::string& call) { return call.starts_with("SetSystemPowerState"); }));
    }
    // The wake-up timers' calls, each due time as seconds from now.
    Calls TimerCalls() const {
        Calls calls;
        for (const auto& call : fakes.Waitables.TimerCalls()) {
            calls.push_back(call.Name == "SetWaitableTimer"
                                ? call.Name + "(+" +
                                      std::to_string((std::int64_t(call.Due) -
                                                      std::int64_t(fakes.Waitables.UtcNow())) /
                                                     std::int64_t(sys::FileTimeTicksPerSecond)) +
                                      "s)"
                                : call.Name);
        }
        return calls;
    }
    // Runs the main thread's queued work until `done` holds.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            platform.ProcessPendingMessages();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    toolkit::HeadlessPlatform platform;
    sys::FakeSystem fakes;
    sys::System system = fakes.View();
    Program program{platform, system};
};

TEST_F(SleepAndWake, APersonsResumeBeforeTheDueTimeStopsTheWakeUpAnotherResumeKeepsIt) {
    Start();
    Click(Command::StandBy);
    ASSERT_TRUE(Manager().IsWakeUpTimerEnabled());

    // A maintenance or network wake, after which the machine sleeps again.
    fakes.Waitables.Advance(1h);
    Resume(false);
    EXPECT_TRUE(Manager().IsWakeUpTimerEnabled());
    EXPECT_EQ(TimerCalls(), Calls{"SetWaitableTimer(+25200s)"});

    Resume(true);
    EXPECT_FALSE(Manager().IsWakeUpTimerEnabled());
    EXPECT_EQ(TimerCalls(), (Calls{"SetWaitableTimer(+25200s)", "CancelWaitableTimer"}));
}

TEST_F(SleepAndWake, AResumeAtTheDueTimeHasNothingToStop) {
    Start([](Settings& s) { s.StandByWakeDelay = 60; });
    Click(Command::StandBy);
    // The timer woke the machine, and a person is at it before its report came.
    fakes.Waitables.HoldWaits();
    fakes.Waitables.Advance(60s);
    Resume(true);
    fakes.Waitables.ReleaseWaits();
    ASSERT_TRUE(PumpUntil([&] { return Manager().LatestWakeUpThread()->Ended(); }));
    EXPECT_EQ(TimerCalls(), Calls{"SetWaitableTimer(+0s)"}); // reported, not cancelled
}

TEST_F(SleepAndWake, ATransitionThatFailsStopsTheWakeUpArmedForIt) {
    Start();
    for (const Command command : {Command::StandBy, Command::Hibernate}) {
        SCOPED_TRACE(int(command));
        fakes.Power.SystemPowerStateSucceeds = false;
        Click(command);
        EXPECT_EQ(Transitions(), 1);
        EXPECT_FALSE(Manager().IsWakeUpTimerEnabled());
        EXPECT_EQ(TimerCalls().back(), "CancelWaitableTimer");

        // Not waiting for a resume: the user may simply try again a moment later.
        fakes.Power.SystemPowerStateSucceeds = true;
        platform.Advance(1000);
        Click(command);
        EXPECT_EQ(Transitions(), 2);
        EXPECT_TRUE(Manager().IsWakeUpTimerEnabled());
        Resume(true);
        fakes.Power.Calls.clear();
    }
}

// The transition's call returns once the machine is back. The presses queued
// while it was away come after that and are dropped by the time they were
// queued; a press after the return runs, with or without a resume broadcast.
TEST_F(SleepAndWake, PressesQueuedWhileTheMachineWasAwayAreDroppedOneAfterItsReturnRuns) {
    Start();
    platform.Advance(5000);
    const std::uint64_t pressed = platform.Now();
    fakes.Power.WhileSuspended = [&] { platform.Hold(60'000); }; // a minute away
    Click(Command::StandBy);
    fakes.Power.WhileSuspended = nullptr;
    EXPECT_EQ(Transitions(), 1);

    // A double click's second press, the click that woke the machine, and one
    // in the very tick of the return, by the button and by the tray menu.
    for (const std::uint64_t queued : {pressed + 150, pressed + 59'990, pressed + 60'000}) {
        platform.InputQueuedAt = queued;
        Click(Command::StandBy);
        ChooseMenuItem(Command::StandBy);
    }
    EXPECT_EQ(Transitions(), 1);
    EXPECT_EQ(TimerCalls(), Calls{"SetWaitableTimer(+28800s)"});

    // Hibernate is another command: it runs, and the armed due time stays.
    platform.InputQueuedAt = pressed + 150;
    Click(Command::Hibernate);
    platform.InputQueuedAt.reset();
    EXPECT_EQ(Transitions(), 2);

    // Back with no broadcast at all, as under a driver that refuses late.
    platform.Advance(1000);
    ChooseMenuItem(Command::StandBy);
    EXPECT_EQ(Transitions(), 3);

    // Back by a person's hand, with a shorter delay typed: that one is armed.
    Resume(true);
    platform.Advance(1000);
    Click(Command::Settings);
    toolkit::MaskEdit& field = Bar().SettingsForm().ForcedActions().StandByWakeField();
    platform.ClickChild(field.Handle());
    platform.TypeText(L"0030");
    Click(Command::StandBy);
    EXPECT_EQ(Transitions(), 4);
    EXPECT_EQ(TimerCalls(), (Calls{"SetWaitableTimer(+28800s)", "CancelWaitableTimer",
                                   "SetWaitableTimer(+1800s)"}));
}

TEST_F(SleepAndWake, AMachineNoTimerCanWakeStaysUpAndSaysSo) {
    Start([](Settings& s) {
        s.ForceStandBy = true;
        s.ForceHibernate = true;
    });
    fakes.Waitables.TimersCannotWake = true;
    Click(Command::StandBy);
    Click(Command::Hibernate);
    EXPECT_EQ(Transitions(), 0);
    EXPECT_FALSE(Manager().IsWakeUpTimerEnabled());
    const auto& balloons = platform.TrayIcons().at(0).Balloons;
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0].first, L"This machine cannot wake itself");
    EXPECT_NE(balloons[0].second.find(L"Wake Up can be switched off in Settings"),
              std::wstring::npos);
    // The options are the user's to change.
    EXPECT_TRUE(program.Session.Options.WakeFromStandBy);
    EXPECT_TRUE(program.Session.Options.ForceStandBy);
    EXPECT_EQ(program.Session.Options.StandByWakeDelay, 8 * 3600);

    // Without a wake-up the machine goes down as ever.
    program.Session.Options.WakeFromStandBy = false;
    Click(Command::StandBy);
    EXPECT_EQ(Transitions(), 1);
}

TEST_F(SleepAndWake, WithModernStandbyStandByTurnsTheDisplayOffAndTheWakeUpTurnsItOn) {
    fakes.Power.SuspendAllowed = false;
    fakes.Power.ModernStandby = true;
    Start([](Settings& s) {
        s.StandByWakeDelay = 60;
        s.ForceStandBy = true;
    });
    Click(Command::StandBy);
    using Sent = sys::FakeSystemCommands::Command;
    EXPECT_EQ(fakes.Commands.Commands,
              (std::vector<Sent>{Sent{"DisplayOff", program.Application.Handle()}}));
    EXPECT_EQ(fakes.Power.Calls, Calls{});
    EXPECT_EQ(TimerCalls(), Calls{"SetWaitableTimer(+60s)"});

    fakes.Waitables.Advance(60s);
    ASSERT_TRUE(PumpUntil([&] { return fakes.Commands.Commands.size() == 2; }));
    EXPECT_EQ(fakes.Commands.Commands.back(), (Sent{"DisplayOn", 0}));

    // Hibernation keeps its own route, and its wake-up leaves the display as the system has it.
    fakes.Waitables.Advance(1s);
    Click(Command::Hibernate);
    EXPECT_EQ(Transitions(), 1);
    fakes.Waitables.Advance(30min);
    ASSERT_TRUE(PumpUntil([&] { return Manager().LatestWakeUpThread()->Ended(); }));
    EXPECT_EQ(fakes.Commands.Commands.size(), 2u);
}

} // namespace
