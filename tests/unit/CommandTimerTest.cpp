#include <gtest/gtest.h>

#include <functional>

#include "app/Program.h"
#include "settings/SettingsCodec.h"
#include "system/fake/FakeSystem.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace app;
using namespace settings;
using controls::RoundGlyphButton;
using toolkit::MouseButton;

namespace {

using Calls = std::vector<std::string>;

const std::wstring Documents = L"C:\\Users\\ana\\Documents";
const std::wstring Folder = Documents + L"\\Brenholt\\Orvalis";
constexpr unsigned Second = 1000;
constexpr unsigned Minute = 60 * Second;
const std::wstring Hint = L"Orvalis 1.1";

// A whole program on the headless toolkit and the fake system, started at 12:00:00.250
// UTC, local time one hour ahead: the program's timers and the system's clock move on
// together, or the machine sleeps, or the clock is set.
class CommandTimerTest : public testing::Test {
protected:
    CommandTimerTest() {
        fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
        fakes.Folders.Folders[sys::UserFolder::Startup] = L"C:\\Users\\ana\\Startup";
        fakes.Files.Directories.insert(Documents);
        fakes.Waitables.SetClock(sys::FileTimeFromCalendar(2026, 10, 24, 12, 0, 0, 250),
                                 std::int64_t(3600) * sys::FileTimeTicksPerSecond);
    }

    void Start(const std::function<void(Settings&)>& change = [](Settings&) {}) {
        Settings settings;
        settings.AutoHide = false;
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
    WindowId Id() { return Bar().Handle(); }
    const toolkit::HeadlessPlatform::TrayRecord& Tray() { return platform.TrayIcons().at(0); }
    const std::vector<toolkit::MenuEntry>& OpenMenu() { return platform.Window(Id()).OpenMenu; }
    std::vector<std::wstring> MenuCaptions() {
        std::vector<std::wstring> captions;
        for (const auto& entry : OpenMenu()) {
            captions.push_back(entry.Caption);
        }
        return captions;
    }

    // A right press on a button and its release at `dx` from the press.
    void RightClick(Command command, int dx = 0, int dy = 0) {
        const RoundGlyphButton& button = Bar().Button(command);
        const int x = button.Left() + 20;
        const int y = button.Top() + 20;
        platform.PointerMove(Id(), x, y);
        platform.ButtonDown(Id(), MouseButton::Right, x, y);
        platform.PointerMove(Id(), x + dx, y + dy);
        platform.ButtonUp(Id(), MouseButton::Right, x + dx, y + dy);
        platform.ProcessPendingMessages();
    }
    // Index 0 to 3: the delays; 4: "At a time…"; 5: "Cancel".
    void Choose(Command command, int item) {
        RightClick(command);
        ASSERT_FALSE(OpenMenu().empty());
        platform.ChooseMenuItem(Id(), item);
        platform.ProcessPendingMessages();
    }
    void Elapse(unsigned ms) {
        for (unsigned done = 0; done < ms; done += 100) {
            fakes.Waitables.Advance(std::chrono::milliseconds(100));
            platform.Advance(100);
        }
    }
    void Sleep(unsigned ms) {
        fakes.Waitables.Advance(std::chrono::milliseconds(ms));
        platform.Sleep(ms);
    }
    Calls Actions() const { return fakes.Power.Calls; }
    // Milliseconds from now to the pending command's due time.
    unsigned UntilDue() {
        return unsigned((Bar().Later().Pending()->DueUtc - fakes.Waitables.UtcNow()) /
                        sys::FileTimeTicksPerMillisecond);
    }

    toolkit::HeadlessPlatform platform;
    sys::FakeSystem fakes;
    sys::System system = fakes.View();
    Program program{platform, system};
};

TEST_F(CommandTimerTest, ARightClickOnAPowerButtonOpensItsMenuAtThePointerAndOnlyThere) {
    Start();
    const Command power[] = {Command::StandBy, Command::Hibernate,   Command::LockStation,
                             Command::LogOff,  Command::Screensaver, Command::MonitorOff,
                             Command::Restart, Command::ShutDown};
    for (const Command command : power) {
        RightClick(command);
        EXPECT_EQ(MenuCaptions(),
                  (std::vector<std::wstring>{L"In 15 minutes", L"In 30 minutes", L"In 1 hour",
                                             L"In 2 hours", L"At a time\u2026"}))
            << int(command);
        const RoundGlyphButton& button = Bar().Button(command);
        EXPECT_EQ(platform.Window(Id()).MenuAt,
                  (toolkit::Point{button.Left() + 20, button.Top() + 20}));
        EXPECT_FALSE(button.Down()); // released before the menu opened
        platform.CloseMenu(Id());
    }
    // The others keep only the pressed look; a press dragged off its button opens nothing.
    for (const Command command :
         {Command::Mute, Command::Settings, Command::HelpPage, Command::Exit}) {
        const RoundGlyphButton& button = Bar().Button(command);
        platform.PointerMove(Id(), button.Left() + 20, button.Top() + 20);
        platform.ButtonDown(Id(), MouseButton::Right, button.Left() + 20, button.Top() + 20);
        EXPECT_TRUE(button.Down()) << int(command);
        platform.ButtonUp(Id(), MouseButton::Right, button.Left() + 20, button.Top() + 20);
        platform.ProcessPendingMessages();
        EXPECT_TRUE(OpenMenu().empty()) << int(command);
    }
    RightClick(Command::ShutDown, 60);
    EXPECT_TRUE(OpenMenu().empty());
    EXPECT_FALSE(program.Application.Terminated());
    EXPECT_TRUE(Actions().empty());
    EXPECT_FALSE(Bar().SettingsForm().Visible());
}

TEST_F(CommandTimerTest, TheMenuKeyOpensTheFocusedButtonsMenuBelowIt) {
    Start();
    platform.KeySelectTrayIcon(0);
    platform.PressKey(toolkit::Key::Right); // Hibernate
    platform.PressKey(toolkit::Key::ContextMenu);
    const RoundGlyphButton& button = Bar().Button(Command::Hibernate);
    EXPECT_EQ(OpenMenu().size(), 5u);
    EXPECT_EQ(platform.Window(Id()).MenuAt,
              (toolkit::Point{button.Left() + button.Width() / 2, button.Top() + button.Height()}));
}

// Each choice shows its due time in the tray icon's hint and to screen readers; local
// time is an hour ahead of the system's clock.
TEST_F(CommandTimerTest, EachChoiceIsDueAtItsTime) {
    Start();
    const std::pair<int, std::wstring> cases[] = {
        {0, L"13:15"}, {1, L"13:30"}, {2, L"14:00"}, {3, L"15:00"}};
    for (const auto& [item, time] : cases) {
        Choose(Command::LockStation, item);
        EXPECT_EQ(Tray().Hint, Hint + L"\nLock Station at " + time) << item;
        EXPECT_EQ(platform.AccessibleElements(Id())[int(Command::LockStation)].Description,
                  L"Lock Station at " + time);
    }
    // At a time: the next 00:30 is tomorrow's, and the field offers the next full hour.
    Choose(Command::LockStation, 4);
    TimeOfDayDialog& dialog = *Bar().Later().Dialog();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Field().Text(), L"14:00");
    EXPECT_EQ(platform.FocusedWindow(), dialog.Field().Handle());
    // Beside the toolbar, docked left, level with where the menu opened.
    EXPECT_EQ(dialog.Left(), Bar().Left() + Bar().Width());
    EXPECT_EQ(dialog.Top(), Bar().Top() + Bar().Button(Command::LockStation).Top() + 20);
    platform.TypeText(L"0030");
    platform.PressKey(toolkit::Key::Enter);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(Tray().Hint, Hint + L"\nLock Station at 00:30");
    Elapse(11 * 60 * Minute + 29 * Minute + 59 * Second);
    EXPECT_TRUE(Actions().empty());
    Elapse(Second);
    EXPECT_EQ(Actions(), Calls{"LockWorkStation()"});
    EXPECT_EQ(Tray().Hint, Hint);
}

// The field has the system's time separator, as the wake-up fields have.
TEST_F(CommandTimerTest, TheDialogRefusesAnImpossibleTimeAndEscapeClosesIt) {
    fakes.Version.Separator = L'.';
    Start();
    Choose(Command::Restart, 4);
    TimeOfDayDialog& dialog = *Bar().Later().Dialog();
    EXPECT_EQ(dialog.Field().Text(), L"14.00");
    platform.TypeText(L"2460");
    platform.PressKey(toolkit::Key::Enter);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(platform.Beeps(), 1);
    platform.PressKey(toolkit::Key::Escape);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(Bar().Later().Pending());
    EXPECT_EQ(Tray().Hint, Hint);

    Choose(Command::Restart, 4);
    platform.TypeText(L"2359");
    platform.PressKey(toolkit::Key::Enter);
    EXPECT_EQ(Tray().Hint, Hint + L"\nRestart at 23:59");
}

TEST_F(CommandTimerTest, ANewChoiceReplacesThePendingOneAndCancelEndsIt) {
    Start();
    Choose(Command::ShutDown, 2);
    Choose(Command::LogOff, 0);
    EXPECT_EQ(Tray().Hint, Hint + L"\nLog Off at 13:15");
    RightClick(Command::Hibernate);
    EXPECT_EQ(MenuCaptions().back(), L"Cancel Log Off at 13:15");
    platform.ChooseMenuItem(Id(), 5);
    EXPECT_EQ(Tray().Hint, Hint);
    EXPECT_EQ(platform.AccessibleElements(Id())[int(Command::LogOff)].Description, L"");
    Elapse(2 * 60 * Minute);
    EXPECT_TRUE(Actions().empty());
}

// A minute ahead the balloon says what will happen when; a click on it cancels. A
// balloon of something else is not the warning.
TEST_F(CommandTimerTest, TheBalloonComesAMinuteAheadAndItsClickCancels) {
    Start();
    Choose(Command::Hibernate, 0);
    Elapse(14 * Minute - Second);
    EXPECT_TRUE(Tray().Balloons.empty());
    Elapse(Second);
    ASSERT_EQ(Tray().Balloons.size(), 1u);
    EXPECT_EQ(Tray().Balloons[0].first, L"Hibernate at 13:15");
    EXPECT_EQ(Tray().Balloons[0].second, L"Click here to cancel it.");
    platform.ClickBalloon(0);
    EXPECT_FALSE(Bar().Later().Pending());
    Elapse(2 * Minute);
    EXPECT_TRUE(Actions().empty());

    Choose(Command::Restart, 0);
    platform.ClickBalloon(0); // the old warning's balloon is gone from view
    EXPECT_TRUE(Bar().Later().Pending());
}

// At its time the command runs as a click would then: the switches as they are at
// that moment, not when it was chosen.
TEST_F(CommandTimerTest, AtItsTimeItRunsWithTheSwitchesAsTheyAreThen) {
    Start();
    Choose(Command::ShutDown, 0);
    program.Session.Options.ForceShutDown = true;
    Elapse(15 * Minute);
    EXPECT_EQ(Actions(), Calls{"EndSession(ShutDown, true)"});
    EXPECT_FALSE(Bar().Later().Pending());

    // Stand By with its wake-up switched on later, and its field as typed then.
    fakes.Power.Calls.clear();
    Choose(Command::StandBy, 0);
    program.Session.Options.WakeFromStandBy = true;
    program.Session.Draft.StandByWakeText = L"01:30";
    Elapse(15 * Minute);
    const auto timers = fakes.Waitables.TimerCalls();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ((timers[0].Due - fakes.Waitables.UtcNow()) / sys::FileTimeTicksPerSecond, 5400u);
    EXPECT_EQ(Actions().back(), "SetSystemPowerState(true, false)");
}

// A sleep across the due time misses it, whichever comes first after the machine is
// back, the resume or the timer's tick; a sleep that ends before it runs it on time.
TEST_F(CommandTimerTest, ASleepAcrossItsTimeMissesItAndOneEndingBeforeRunsItOnTime) {
    Start();
    Choose(Command::LockStation, 1);
    Elapse(10 * Minute);
    Sleep(60 * Minute);
    platform.ResumeSession(Id());
    Elapse(Second);
    EXPECT_TRUE(Actions().empty());
    ASSERT_EQ(Tray().Balloons.size(), 1u);
    EXPECT_EQ(Tray().Balloons[0].first, L"Lock Station at 13:30 did not run");
    EXPECT_EQ(Tray().Balloons[0].second, L"The computer was asleep at that time.");
    EXPECT_EQ(Tray().Hint, Hint);

    Choose(Command::LockStation, 1);
    Elapse(10 * Minute);
    Sleep(60 * Minute);
    Elapse(Second); // the tick before the resume
    platform.ResumeSession(Id());
    EXPECT_TRUE(Actions().empty());
    EXPECT_EQ(Tray().Balloons.size(), 2u);

    Choose(Command::LockStation, 1);
    Sleep(20 * Minute);
    platform.ResumeSession(Id());
    platform.ResumeByUser(Id());
    Elapse(UntilDue() - Second);
    EXPECT_TRUE(Actions().empty());
    Elapse(2 * Second); // its timer checks every second
    EXPECT_EQ(Actions(), Calls{"LockWorkStation()"});
}

// The due time is a time of the system's clock: a new time zone shows it at another
// time; the clock set forward past it runs it at once; set back, it runs when the clock
// comes to it again.
TEST_F(CommandTimerTest, TheClockSetForwardOrBackMovesTheRun) {
    Start();
    const sys::FileTime hour = 3600 * sys::FileTimeTicksPerSecond;
    Choose(Command::LogOff, 0);
    EXPECT_EQ(Tray().Hint, Hint + L"\nLog Off at 13:15");
    fakes.Waitables.SetClock(fakes.Waitables.UtcNow(), 0);
    Elapse(Second);
    EXPECT_EQ(Tray().Hint, Hint + L"\nLog Off at 12:15");

    fakes.Waitables.SetClock(fakes.Waitables.UtcNow() + hour, 0);
    Elapse(Second);
    EXPECT_EQ(Actions(), Calls{"EndSession(LogOff, false)"});

    fakes.Power.Calls.clear();
    Choose(Command::LogOff, 0);
    fakes.Waitables.SetClock(fakes.Waitables.UtcNow() - hour, 0);
    Elapse(74 * Minute);
    EXPECT_TRUE(Actions().empty());
    Elapse(Minute + Second);
    EXPECT_EQ(Actions(), Calls{"EndSession(LogOff, false)"});
}

// Without the tray icon the caption under the button says when, while the pointer is
// over it; the other captions stay.
TEST_F(CommandTimerTest, WithoutTheTrayIconTheCaptionSaysWhen) {
    Start([](Settings& s) { s.ShowTrayIcon = false; });
    Choose(Command::Restart, 3);
    EXPECT_EQ(Bar().CaptionLabel(Command::Restart).Caption(), L"at 15:00");
    EXPECT_EQ(Bar().CaptionLabel(Command::ShutDown).Caption(), L"Shut Down");
    Bar().Later().Cancel();
    EXPECT_EQ(Bar().CaptionLabel(Command::Restart).Caption(), L"Restart");
}

// Exit with a command pending: nothing runs, and nothing of it is stored.
TEST_F(CommandTimerTest, ExitEndsThePendingCommandAndStoresNothing) {
    Start();
    const auto files = fakes.Files.Files;
    const int writes = fakes.Files.Writes;
    Choose(Command::ShutDown, 0);
    RightClick(Command::Exit);
    platform.ButtonDown(Id(), MouseButton::Left, Bar().Button(Command::Exit).Left() + 20,
                        Bar().Button(Command::Exit).Top() + 20);
    platform.ButtonUp(Id(), MouseButton::Left, Bar().Button(Command::Exit).Left() + 20,
                      Bar().Button(Command::Exit).Top() + 20);
    EXPECT_TRUE(program.Application.Terminated());
    program.End();
    Elapse(20 * Minute);
    EXPECT_TRUE(Actions().empty());
    EXPECT_EQ(fakes.Files.Files, files);
    EXPECT_EQ(fakes.Files.Writes, writes);
}

} // namespace
