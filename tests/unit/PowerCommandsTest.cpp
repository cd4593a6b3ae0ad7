#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/PowerCommands.h"
#include "system/fake/FakeSystem.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace app;
using namespace session;
using namespace settingswindow;
using namespace power;
using namespace settings;

namespace {

using Calls = std::vector<std::string>;

constexpr WindowId ToolbarWindow = 0x5000;

// The settings window's wake-up fields as typed.
struct TypedFields {
    std::wstring StandBy;
    std::wstring Hibernate;
};

std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

// The toolbar's commands on a fresh fake machine.
struct Machine {
    Machine() { fakes.Power.Calls.clear(); } // what the manager's creation asked

    void Run(const std::function<void(PowerCommands&)>& command) { command(commands); }

    // The options as stored, the fields showing them.
    void Stored(const std::function<void(Settings&)>& change) {
        change(session.Options);
        session.Draft = SettingsDraft::Of(session.Options, L':');
    }

    // Every system action in one list: wake-up timers armed, then power calls,
    // then the others.
    Calls Observed() const {
        Calls observed;
        for (const auto& call : fakes.Waitables.TimerCalls()) {
            observed.push_back(call.Name + "(+" +
                               std::to_string((call.Due - fakes.Waitables.UtcNow()) /
                                              sys::FileTimeTicksPerSecond) +
                               "s)");
        }
        observed.insert(observed.end(), fakes.Power.Calls.begin(), fakes.Power.Calls.end());
        for (const auto& command : fakes.Commands.Commands) {
            observed.push_back(command.Name + (command.Window == ToolbarWindow ? "(toolbar)"
                                               : command.Window == application.Handle()
                                                   ? "(application window)"
                                                   : "(?)"));
        }
        for (int i = 0; i < fakes.Keyboard.VolumeMuteStrokes; ++i) {
            observed.push_back("VolumeMuteKey");
        }
        for (const auto& opened : fakes.Shell.Openings) {
            observed.push_back("Open(" +
                               std::string(opened.Owner == ToolbarWindow ? "toolbar" : "?") + ", " +
                               Narrow(opened.Address) + ")");
        }
        return observed;
    }

    sys::FakeSystem fakes;
    sys::System system = fakes.View();
    toolkit::HeadlessPlatform platform;
    toolkit::Application application{platform};
    ToolbarSession session{application, system};
    PowerCommands commands{session, system, application};
};

TEST(PowerCommands, EachCommandMakesItsSystemCallsWithTheOptionsOfTheMoment) {
    struct Case {
        const char* Name;
        std::function<void(Settings&)> Options;
        const TypedFields* Fields;
        std::function<void(PowerCommands&)> Run;
        Calls Expected;
    };
    const TypedFields typed{L"01:30", L"00:05"};
    const auto none = [](Settings&) {};
    const std::string help = "Open(toolbar, " + Narrow(HelpPageAddress) + ")";
    const Case cases[] = {
        {"stand-by",
         none,
         nullptr,
         [](PowerCommands& c) { c.StandBy(); },
         {"IsSuspendAllowed()", "SetSystemPowerState(true, false)"}},
        {"stand-by forced",
         [](Settings& s) { s.ForceStandBy = true; },
         nullptr,
         [](PowerCommands& c) { c.StandBy(); },
         {"IsSuspendAllowed()", "SetSystemPowerState(true, true)"}},
        {"stand-by waking after the Stand By field",
         [](Settings& s) { s.WakeFromStandBy = true; },
         &typed,
         [](PowerCommands& c) { c.StandBy(); },
         {"SetWaitableTimer(+5400s)", "IsSuspendAllowed()", "SetSystemPowerState(true, false)"}},
        {"stand-by waking, no settings window yet: the stored delay as it is shown",
         [](Settings& s) {
             s.WakeFromStandBy = true;
             s.StandByWakeDelay = 5430;
             s.HibernateWakeDelay = 60;
         },
         nullptr,
         [](PowerCommands& c) { c.StandBy(); },
         {"SetWaitableTimer(+5400s)", "IsSuspendAllowed()", "SetSystemPowerState(true, false)"}},
        {"stand-by waking with a damaged stored delay",
         [](Settings& s) {
             s.WakeFromStandBy = true;
             s.StandByWakeDelay = -60;
         },
         nullptr,
         [](PowerCommands& c) { c.StandBy(); },
         {"SetWaitableTimer(+0s)", "IsSuspendAllowed()", "SetSystemPowerState(true, false)"}},
        {"stand-by with only the Hibernate wake-up on",
         [](Settings& s) { s.WakeFromHibernate = true; },
         &typed,
         [](PowerCommands& c) { c.StandBy(); },
         {"IsSuspendAllowed()", "SetSystemPowerState(true, false)"}},
        {"hibernation",
         none,
         nullptr,
         [](PowerCommands& c) { c.Hibernate(); },
         {"IsHibernateAllowed()", "SetSystemPowerState(false, false)"}},
        {"hibernation forced, waking after the Hibernate field",
         [](Settings& s) {
             s.ForceHibernate = true;
             s.WakeFromHibernate = true;
         },
         &typed,
         [](PowerCommands& c) { c.Hibernate(); },
         {"SetWaitableTimer(+300s)", "IsHibernateAllowed()", "SetSystemPowerState(false, true)"}},
        {"hibernation with only the Stand By wake-up on",
         [](Settings& s) { s.WakeFromStandBy = true; },
         &typed,
         [](PowerCommands& c) { c.Hibernate(); },
         {"IsHibernateAllowed()", "SetSystemPowerState(false, false)"}},
        {"lock",
         [](Settings& s) { s = {true, true, true, true, 60, 60, true, true, true}; },
         nullptr,
         [](PowerCommands& c) { c.LockStation(); },
         {"LockWorkStation()"}},
        {"log-off",
         none,
         nullptr,
         [](PowerCommands& c) { c.LogOff(); },
         {"EndSession(LogOff, false)"}},
        {"log-off forced",
         [](Settings& s) { s.ForceLogOff = true; },
         nullptr,
         [](PowerCommands& c) { c.LogOff(); },
         {"EndSession(LogOff, true)"}},
        {"restart",
         none,
         nullptr,
         [](PowerCommands& c) { c.Restart(); },
         {"EndSession(Reboot, false)"}},
        {"restart forced",
         [](Settings& s) { s.ForceRestart = true; },
         nullptr,
         [](PowerCommands& c) { c.Restart(); },
         {"EndSession(Reboot, true)"}},
        {"shut-down, never power-off",
         none,
         nullptr,
         [](PowerCommands& c) { c.ShutDown(); },
         {"EndSession(ShutDown, false)"}},
        {"shut-down forced",
         [](Settings& s) { s.ForceShutDown = true; },
         nullptr,
         [](PowerCommands& c) { c.ShutDown(); },
         {"EndSession(ShutDown, true)"}},
        {"screen saver",
         none,
         nullptr,
         [](PowerCommands& c) { c.Screensaver(ToolbarWindow); },
         {"ScreenSaver(toolbar)"}},
        {"display off",
         none,
         nullptr,
         [](PowerCommands& c) { c.MonitorOff(); },
         {"DisplayOff(application window)"}},
        {"mute key", none, nullptr, [](PowerCommands& c) { c.PressMuteKey(); }, {"VolumeMuteKey"}},
        {"help page",
         none,
         nullptr,
         [](PowerCommands& c) { c.OpenHelpPage(ToolbarWindow); },
         {help}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Machine machine;
        machine.Stored(c.Options);
        if (c.Fields) {
            machine.session.Draft.StandByWakeText = c.Fields->StandBy;
            machine.session.Draft.HibernateWakeText = c.Fields->Hibernate;
        }
        machine.Run(c.Run);
        EXPECT_EQ(machine.Observed(), c.Expected);
    }
}

TEST(PowerCommands, TheWakeUpIsArmedBeforeTheMachineGoesDown) {
    for (const bool hibernate : {false, true}) {
        SCOPED_TRACE(hibernate ? "hibernation" : "stand-by");
        Machine machine;
        machine.Stored([](Settings& s) {
            s.WakeFromStandBy = true;
            s.WakeFromHibernate = true;
            s.StandByWakeDelay = 60;
            s.HibernateWakeDelay = 60;
        });
        std::size_t armedBefore = 0;
        machine.fakes.Power.WhileSuspended = [&] {
            armedBefore = machine.fakes.Waitables.TimerCalls().size();
        };
        machine.Run(hibernate ? &PowerCommands::Hibernate : &PowerCommands::StandBy);
        EXPECT_EQ(armedBefore, 1u);
        EXPECT_TRUE(machine.commands.Manager().IsWakeUpTimerEnabled());
    }
}

TEST(PowerCommands, TheMachineGoesDownAlsoWhenTheWakeUpCannotBeArmedOrIsArmedAlready) {
    Machine machine;
    machine.Stored([](Settings& s) {
        s.WakeFromStandBy = true;
        s.StandByWakeDelay = 120;
    });
    machine.fakes.Waitables.FailTimerSetting = true;
    machine.Run(&PowerCommands::StandBy);
    EXPECT_FALSE(machine.commands.Manager().IsWakeUpTimerEnabled());
    EXPECT_EQ(machine.fakes.Power.Calls.back(), "SetSystemPowerState(true, false)");

    // A stand-by after a resume that left the wake-up armed (a timer's or a
    // device's, not a person's) keeps its due time and goes down all the same.
    machine.fakes.Waitables.FailTimerSetting = false;
    machine.platform.Advance(1000);
    machine.Stored([](Settings& s) { s.StandByWakeDelay = 600; });
    machine.Run(&PowerCommands::StandBy);
    machine.platform.Advance(1000);
    machine.Stored([](Settings& s) { s.StandByWakeDelay = 60; });
    machine.fakes.Power.Calls.clear();
    machine.Run(&PowerCommands::StandBy);
    EXPECT_EQ(machine.Observed(),
              (Calls{"SetWaitableTimer(+120s)", "SetWaitableTimer(+600s)", "IsSuspendAllowed()",
                     "SetSystemPowerState(true, false)"}));
}

// A press queued while the call ran (the machine away, or a driver taking its
// time to refuse) belongs to the press that made it; one after its return runs.
// The tick count of input wraps around after 49.7 days.
TEST(PowerCommands, APressQueuedBeforeTheTransitionReturnedIsDropped) {
    struct Case {
        const char* Name;
        std::uint64_t Start;
        bool Succeeds;
    };
    for (const Case& c : {Case{"back", 5000, true}, Case{"refused late", 5000, false},
                          Case{"across the wrap", (std::uint64_t(1) << 32) - 100, true}}) {
        SCOPED_TRACE(c.Name);
        Machine machine;
        machine.platform.Hold(unsigned(c.Start));
        machine.fakes.Power.SystemPowerStateSucceeds = c.Succeeds;
        machine.fakes.Power.WhileSuspended = [&] { machine.platform.Hold(60'000); };
        machine.Run(&PowerCommands::Hibernate);
        machine.fakes.Power.WhileSuspended = nullptr;
        for (const std::uint64_t queued : {c.Start, c.Start + 59'999, c.Start + 60'000}) {
            machine.platform.InputQueuedAt = queued;
            machine.Run(&PowerCommands::Hibernate);
        }
        machine.platform.InputQueuedAt.reset();
        machine.platform.Hold(20);
        machine.Run(&PowerCommands::Hibernate);
        EXPECT_EQ(std::count(machine.fakes.Power.Calls.begin(), machine.fakes.Power.Calls.end(),
                             "SetSystemPowerState(false, false)"),
                  2);
    }
}

TEST(PowerCommands, EveryPressSendsTheMuteKey) {
    Machine machine;
    machine.commands.PressMuteKey();
    machine.commands.PressMuteKey();
    EXPECT_EQ(machine.fakes.Keyboard.VolumeMuteStrokes, 2);
}

} // namespace
