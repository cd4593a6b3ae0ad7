/*
 * Runs a whole toolbar program on a simulated screen with simulated system services and checks
 * what a user would see or cause: docking, sliding, the hide countdown, commands, mute state, the
 * tray icon, keyboard use, start-up and the end. A test prepares the fakes, starts the program,
 * sends input through the platform and moves simulated time with Advance. It then reads window
 * positions, session state and what the fakes recorded. Preparation has to come before start-up,
 * which takes in the stored settings and the desktop. Work posted from another thread takes effect
 * when messages are processed, so several helpers pump the queue first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "app/Program.h"
#include "art/Glyphs.h"
#include "art/ToBitmap.h"
#include "settings/SettingsCodec.h"
#include "system/CommandLineQuoting.h"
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

using toolkit::Key;
using toolkit::ShiftState;

// Shared with ToolbarCommands, which builds its own fakes outside the fixture and has to name the
// same folder.
const std::wstring Documents = L"C:\\Users\\ana\\Documents";
// The settings file lives two levels below Documents, so a test that stores one has to create both
// levels.
const std::wstring Folder = Documents + L"\\Brenholt\\Orvalis";
constexpr int ScreenWidth = 1920;
// The toolbar is 430 pixels high and centred, so it starts at row (1080 - 430) / 2 = 325. The 1080
// has to agree with the fake desktop's height, which the fixture leaves at its default while it
// sets the width itself.
constexpr int Top = (1080 - 430) / 2;
// The slide's steps after its first, which comes with the countdown's last tick.
constexpr unsigned SlideMs = (EdgeDock::SlideSteps - 1) * EdgeDock::SlideStepMs;
// From start-up, or a return to the edge, until the toolbar is away.
constexpr unsigned RunOut = 3000 + SlideMs;

// A window of another program, which has the keyboard.
constexpr WindowId OtherProgram = 0x7777;

// A whole program on the headless toolkit and the fake system, running.
class Toolbar : public testing::Test {
protected:
    // The members, program among them, are already built when this body runs. That is early
    // enough, because the folders and the screen have to be known by Start, not by the program's
    // construction.
    Toolbar() {
        fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
        fakes.Folders.Folders[sys::UserFolder::Startup] = L"C:\\Users\\ana\\Startup";
        fakes.Files.Directories.insert(Documents);
        fakes.Desktop.ScreenWidth = ScreenWidth;
    }

    // Puts a settings file where the program looks for it, in the program's own encoding. Call it
    // before Start: the tests that use it expect the stored values to be in force from start-up
    // on.
    void StoreFile(const Settings& settings) {
        // Each level is entered by itself: the fake's directories are a plain set of paths, and
        // inserting the deeper one does not add its parent.
        fakes.Files.Directories.insert(Documents + L"\\Brenholt");
        fakes.Files.Directories.insert(Folder);
        const SettingsBytes bytes = EncodeSettings(settings);
        fakes.Files.Files[Folder + L"\\power.ini"].assign(bytes.begin(), bytes.end());
    }

    // Start prepares the program and Run shows it. On the headless platform Run comes back to the
    // test with the program still alive, so the test can go on sending input and time. A failed
    // start is recorded as a failure but does not stop the test here.
    ToolbarWindow& Start() {
        EXPECT_TRUE(program.Start());
        program.Run();
        return *program.Toolbar;
    }

    ToolbarWindow& Bar() { return *program.Toolbar; }
    // A pointer event on the hook's thread, then the main thread's turn, which runs the reveal.
    void HookSees(int x, int y) {
        // PointerAt just leaves a posted reveal behind; without the second step the toolbar would
        // not have moved yet. Tests that need to see the state in between call PointerAt directly.
        fakes.Hook.PointerAt(x, y);
        platform.ProcessPendingMessages();
    }
    toolkit::Form& SettingsForm() { return program.Toolbar->SettingsForm(); }
    WindowId Id() { return program.Toolbar->Handle(); }
    // The record is handed out by reference and goes on changing with the window. To compare
    // before and after, copy the number first, as the tests do with BroughtToFront and Paints.
    const toolkit::HeadlessPlatform::WindowRecord& Record() { return platform.Window(Id()); }
    // Pointer input over a button, in the toolbar's pixels.
    void MoveOver(Command command, int dx = 10) {
        const RoundGlyphButton& button = Bar().Button(command);
        platform.PointerMove(Id(), button.Left() + dx, button.Top() + 10);
        platform.ProcessPendingMessages();
    }
    // Moves, presses and releases at one point 20 pixels inside the button, and leaves the pointer
    // there. The toolbar therefore counts the pointer as inside afterwards and will not slide away
    // until PointerLeave is sent. Messages are not pumped here, so painted results need Texts or
    // an explicit pump.
    void Click(Command command) {
        const RoundGlyphButton& button = Bar().Button(command);
        const int x = button.Left() + 20;
        const int y = button.Top() + 20;
        platform.PointerMove(Id(), x, y);
        platform.ButtonDown(Id(), toolkit::MouseButton::Left, x, y);
        platform.ButtonUp(Id(), toolkit::MouseButton::Left, x, y);
    }
    // The right click opens the menu, and the item is then chosen by its id, which is the
    // command's number.
    void ChooseMenuItem(Command command) {
        platform.RightClickTrayIcon(0);
        platform.ChooseTrayMenuItem(0, int(command));
    }
    // Captions are recorded as they are painted, so the pending paint has to run before the list
    // is read; otherwise it would still show the previous state.
    std::vector<std::wstring> Texts() {
        platform.ProcessPendingMessages();
        return platform.Texts(Id());
    }
    // The key goes to whichever window has the focus, so a test first gives the toolbar or a field
    // the focus.
    void PressKey(toolkit::Key key, toolkit::ShiftState shift = toolkit::ShiftState::None) {
        platform.PressKey(key, shift);
        platform.ProcessPendingMessages();
    }
    // Tells from a single pixel, one in from the button's top left corner, whether the focus mark
    // is painted there. The mark has the captions' colour, Rgb(0, 51, 100). The pump comes first
    // because the mark appears with the next paint.
    bool FocusMarkOn(Command command) {
        platform.ProcessPendingMessages();
        const RoundGlyphButton& button = Bar().Button(command);
        return platform.Pixel(Id(), button.Left() + 1, button.Top() + 1) == Rgb(0, 51, 100);
    }

    // The order of these four matters. Each is built from the ones above it, and C++ destroys
    // members in reverse, so the program goes before the platform and the fakes it works on.
    toolkit::HeadlessPlatform platform;
    sys::FakeSystem fakes;
    sys::System system = fakes.View();
    Program program{platform, system};
};

// The countdown is 30 ticks of 100 ms. After 2900 ms one tick is left and nothing has moved; the
// tick at 3000 ms ends the countdown and takes the slide's first step at once.
TEST_F(Toolbar, SlidesOffTheLeftEdgeOnTheThirtiethTick) {
    Start();
    platform.Advance(2900);
    EXPECT_EQ(Bar().Left(), 0);
    EXPECT_EQ(program.Session.AutoHide.Remaining(), 1);
    platform.Advance(100);
    // The first position is read before the loop because it came with the last tick, which is why
    // the loop begins at step 2.
    std::vector<int> lefts{Bar().Left()};
    for (int step = 2; step <= EdgeDock::SlideSteps; ++step) {
        platform.Advance(EdgeDock::SlideStepMs);
        lefts.push_back(Bar().Left());
    }
    // The steps grow as squares: 1, 4, 9, 16, 25, 36 and 49 pixels, adding up to 140. That is the
    // toolbar's width of 125 plus 15 more.
    EXPECT_EQ(lefts, (std::vector<int>{-1, -5, -14, -30, -55, -91, -140}));
    platform.Advance(1000);
    EXPECT_EQ(Bar().Left(), -140);
    EXPECT_FALSE(Bar().Dock().Sliding());
    EXPECT_FALSE(Bar().HideTimerRunning());
    // Away means moved off the screen, not hidden: the window stays visible, and the tests tell
    // the two states apart by Left alone.
    EXPECT_TRUE(Bar().Visible());
}

// A touch counts within two columns of the screen's edge and on the rows the toolbar covers, its
// lower bound included. Here column 1918 and row 755 still reveal it, while column 1917 does not.
TEST_F(Toolbar, EdgeTouchRevealsMovesToTheOtherEdgeAndSlidesOffThere) {
    Start();
    platform.Advance(RunOut);
    ASSERT_EQ(Bar().Left(), -140);

    HookSees(ScreenWidth - 2, Top + 430);
    // Docked at the right, the toolbar's left is 1920 - 125 = 1795. Away from there it is 1920 +
    // 15 = 1935, the same 140 pixels of travel as at the left.
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);
    EXPECT_FALSE(program.Session.DockedLeft);
    EXPECT_EQ(Record().BroughtToFront, 1);
    platform.Advance(RunOut);
    EXPECT_EQ(Bar().Left(), ScreenWidth + 15);

    HookSees(0, Top);
    EXPECT_EQ(Bar().Left(), 0);
    EXPECT_TRUE(program.Session.DockedLeft);
    // Neither point is a touch: the first is one row above the toolbar's rows, the second one
    // column short of the right-hand band. A reveal from the second would have moved the toolbar
    // to 1795.
    HookSees(1, Top - 1);
    HookSees(ScreenWidth - 3, Top);
    EXPECT_EQ(Bar().Left(), 0);
}

// The settings window stands against the toolbar's inner side. With the toolbar at the left it
// starts at 125; with the toolbar at the right it ends where the toolbar begins, so its left is
// 1920 - 125 - 571 = 1224.
TEST_F(Toolbar, OpenSettingsWindowMovesToTheToolbarsOtherSide) {
    Start();
    Click(Command::Settings);
    ASSERT_TRUE(SettingsForm().Visible());
    EXPECT_EQ(SettingsForm().Left(), 125);
    EXPECT_EQ(SettingsForm().Top(), Top);
    HookSees(ScreenWidth - 1, Top + 5);
    EXPECT_EQ(SettingsForm().Left(), ScreenWidth - 125 - 571);
    EXPECT_EQ(SettingsForm().Top(), Top);
}

// A 1280 x 1024 primary with its taskbar at the left, one monitor at each side.
TEST_F(Toolbar, OnSeveralMonitorsOnlyThePrimarysEdgesRevealItAndAwayNoMonitorShowsIt) {
    // Rectangles are left, top, right, bottom, with the right and bottom edges outside the area.
    // Column 1279 is therefore the primary's last and 1280 the right neighbour's first.
    const sys::ScreenRect primary{0, 0, 1280, 1024};
    const sys::ScreenRect left{-1920, 0, 0, 1080};
    const sys::ScreenRect right{1280, -200, 2560, 824};
    // Each entry holds the monitor's bounds, its work area and whether it is the primary. Just the
    // primary's two rectangles differ, by the 60 columns of the taskbar.
    fakes.Desktop.MonitorTable = {
        {left, left, false}, {primary, {60, 0, 1280, 1024}, true}, {right, right, false}};
    constexpr int PrimaryTop = (1024 - 430) / 2;
    Start();
    // Docking goes by the work area, so the toolbar stands beside the taskbar at 60 and not
    // beneath it at 0.
    EXPECT_EQ(Bar().Left(), 60);
    EXPECT_EQ(Bar().Top(), PrimaryTop);
    platform.Advance(RunOut);
    // At -140 the toolbar would show on the left neighbour. It has to pass the leftmost edge of
    // the whole desktop, which puts it at -2060.
    EXPECT_EQ(Bar().Left(), -1920 - 140);

    // Columns -1 and 1280 lie directly beside the primary's edges. A pointer crossing to a
    // neighbour must not count as a touch there.
    for (const int x : {-1, -800, 1280, 2000}) { // the pointer at work on a neighbour
        HookSees(x, PrimaryTop + 10);
    }
    EXPECT_EQ(Bar().Left(), -1920 - 140);
    HookSees(1279, PrimaryTop);
    EXPECT_EQ(Bar().Left(), 1280 - 125);
    platform.Advance(RunOut);
    EXPECT_EQ(Bar().Left(), 2560 + 15);
    // The touch is measured at the screen's edge, column 1, although the toolbar then docks at the
    // work area's edge, column 60.
    HookSees(1, PrimaryTop + 430);
    EXPECT_EQ(Bar().Left(), 60);
}

// A display change has two cases: a docked toolbar moves to the new edge with its open settings
// window, and one that is away stays away.
TEST_F(Toolbar, DisplayChangeDocksItAgainOnTheNewDesktop) {
    Start();
    HookSees(ScreenWidth - 1, Top);
    Click(Command::Settings);
    fakes.Desktop.ScreenWidth = 1280;
    fakes.Desktop.ScreenHeight = 800;
    platform.ChangeDisplay();
    EXPECT_EQ(Bar().Left(), 1280 - 125);
    // The new height gives (800 - 430) / 2 = 185, and the settings window follows to the same row.
    EXPECT_EQ(Bar().Top(), 185);
    EXPECT_EQ(SettingsForm().Left(), 1280 - 125 - 571);
    EXPECT_EQ(SettingsForm().Top(), 185);

    // Away it stays away, beyond the new edge; the edge band follows.
    Click(Command::Settings);
    // The click before left the pointer over the toolbar, which would hold it there for good. The
    // leave lets the countdown run.
    platform.PointerLeave(Id());
    platform.Advance(RunOut);
    ASSERT_EQ(Bar().Left(), 1280 + 15);
    const sys::ScreenRect screen{0, 0, 1024, 768};
    fakes.Desktop.MonitorTable = {{screen, {0, 0, 964, 768}, true}}; // taskbar at the right
    platform.ChangeDisplay();
    // Away, the toolbar moves with the desktop's right edge from 1295 to 1039 and does not come
    // back into view.
    EXPECT_EQ(Bar().Left(), 1024 + 15);
    EXPECT_EQ(Bar().Top(), (768 - 430) / 2);
    // Column 1279 was the last one of the old desktop. It no longer counts, while 1023, the last
    // of the new one, does. The toolbar then docks at the work area's right edge, 964 - 125 = 839,
    // clear of the taskbar.
    HookSees(1279, 169);
    EXPECT_EQ(Bar().Left(), 1024 + 15);
    HookSees(1023, 169);
    EXPECT_EQ(Bar().Left(), 964 - 125);
}

// What a hide would store and apply, short of an error box; then the icon goes.
TEST_F(Toolbar, SessionEndCommitsTheOpenSettingsWindowAndRemovesTheTrayIcon) {
    // AutoRun is stored as off so that start-up makes no shortcut. One found at the end can then
    // come only from the commit.
    Settings noAutoRun;
    noAutoRun.AutoRun = false;
    StoreFile(noAutoRun);
    Start();
    ASSERT_TRUE(platform.TrayIcons()[0].Visible);
    Click(Command::Settings);
    auto& settings = static_cast<SettingsWindow&>(SettingsForm());
    // The page has to be selected before the click, so that its switches are the ones under the
    // pointer.
    settings.SelectPage(SettingsWindow::Page::OtherOptions);
    const toolkit::GraphicControl& hints =
        settings.OtherOptions().Switch(&Settings::ShowHints).Picture;
    // A real press and release on the switch's picture, three pixels in from its corner, so that
    // the settings window's own click path changes the option.
    platform.ButtonDown(settings.Handle(), toolkit::MouseButton::Left, hints.Left() + 3,
                        hints.Top() + 3);
    platform.ButtonUp(settings.Handle(), toolkit::MouseButton::Left, hints.Left() + 3,
                      hints.Top() + 3);
    // These two are set directly in the session: one as an option already switched, the other as
    // text that still waits to be taken over. The end of the session has to deal with both.
    program.Session.Options.AutoRun = true;    // as its switch does
    program.Session.Draft.OpacityText = L"50"; // as typed
    platform.EndSession();
    EXPECT_NE(program.Session.Options.ShowHints, Settings{}.ShowHints);
    EXPECT_TRUE(fakes.Links.Shortcuts.contains(L"C:\\Users\\ana\\Startup\\Orvalis.lnk"));
    // An opacity of 50 gives 255 * 50 / 100 = 127.5, stored as 127. Both windows have to show it,
    // which proves that the typed text was applied and not merely kept.
    EXPECT_EQ(Record().AlphaBlendValue, 127);
    EXPECT_EQ(platform.Window(settings.Handle()).AlphaBlendValue, 127);
    // The file is compared with the session's options encoded again, so it covers every stored
    // option and not just the ones changed here.
    const SettingsBytes stored = EncodeSettings(program.Session.Options);
    EXPECT_EQ(fakes.Files.Files[Folder + L"\\power.ini"],
              std::vector<std::uint8_t>(stored.begin(), stored.end()));
    EXPECT_FALSE(platform.TrayIcons()[0].Visible);
    EXPECT_TRUE(platform.ErrorBoxes().empty());
}

TEST_F(Toolbar, PointerOverTheToolbarHoldsItAndLeavingStartsTheCountdown) {
    Start();
    // Column 62 lies just past the left column of buttons, which ends at 60, so the move reaches
    // the toolbar's own surface.
    platform.PointerMove(Id(), 62, 70); // the surface between the buttons
    // More than three whole countdowns pass, so one that went on counting under the pointer would
    // show.
    platform.Advance(10000);
    EXPECT_EQ(Bar().Left(), 0);
    platform.PointerLeave(Id());
    EXPECT_FALSE(program.Session.AutoHide.PointerInside());
    // The full 3000 ms count from the leave: after 2900 the toolbar still stands, and the last
    // tick and the slide follow.
    platform.Advance(2900);
    EXPECT_EQ(Bar().Left(), 0);
    platform.Advance(100 + SlideMs);
    EXPECT_EQ(Bar().Left(), -140);

    // The buttons hold it the same way.
    HookSees(0, Top);
    MoveOver(Command::Restart);
    EXPECT_TRUE(program.Session.AutoHide.PointerInside());
    platform.Advance(10000);
    EXPECT_EQ(Bar().Left(), 0);
}

// With the option off, neither start-up nor a reveal arms the timer. The reveal at the right edge
// is there to check the second way in; a minute later the toolbar is still where it was put.
TEST_F(Toolbar, WithAutoHideOffNoTickEverRuns) {
    Settings stored;
    stored.AutoHide = false;
    StoreFile(stored);
    Start();
    EXPECT_FALSE(Bar().HideTimerRunning());
    HookSees(ScreenWidth - 1, Top);
    platform.Advance(60000);
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);
    EXPECT_FALSE(Bar().Dock().Sliding());
}

// Switching the option off does not cancel a countdown in progress. It still ends, and it hides
// the settings window as well as the toolbar.
TEST_F(Toolbar, CountdownAlreadyRunningWhenAutoHideGoesOffStillRunsOut) {
    Start();
    Click(Command::Settings);
    platform.PointerLeave(Id());
    program.Session.Options.AutoHide = false; // switched off in the settings window
    platform.Advance(RunOut);
    EXPECT_FALSE(SettingsForm().Visible());
    EXPECT_EQ(Bar().Left(), -140);
}

// The hot key differs from an edge touch and a tray click: it brings the toolbar back to the edge
// it was last docked at, but neither raises it nor takes the keyboard from the other program.
TEST_F(Toolbar, HotKeyAfterASlideReturnsWithoutRaisingOrTakingTheFocusAndRearms) {
    Start();
    HookSees(ScreenWidth - 1, Top);
    platform.Advance(RunOut);
    ASSERT_EQ(Bar().Left(), ScreenWidth + 15);
    platform.SetForegroundWindow(OtherProgram);
    // Copied as a number, because the edge touch at the start may already have raised the window.
    // What counts is that the hot key adds nothing to it.
    const int raised = Record().BroughtToFront;
    platform.PressHotKey(Id(), 0);
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);
    EXPECT_EQ(Record().BroughtToFront, raised);
    EXPECT_EQ(platform.ForegroundWindow(), OtherProgram);
    EXPECT_NE(platform.FocusedWindow(), Id());
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Bar().HideTimerRunning());
    EXPECT_EQ(program.Session.AutoHide.Remaining(), 30);
}

// A click on the icon raises the toolbar, as an edge touch does, and starts a fresh countdown,
// shown by the second full run-out.
TEST_F(Toolbar, TrayClickReturnsRaisesAndRearms) {
    Start();
    platform.Advance(RunOut);
    platform.ClickTrayIcon(0);
    EXPECT_EQ(Bar().Left(), 0);
    EXPECT_EQ(Record().BroughtToFront, 1);
    EXPECT_TRUE(Bar().HideTimerRunning());
    platform.Advance(RunOut);
    EXPECT_EQ(Bar().Left(), -140);
}

// Three steps out: the first with the last tick, two more 20 ms apart.
TEST_F(Toolbar, EdgeTouchOrHotKeyInTheMiddleOfASlideStopsIt) {
    Start();
    // The first step comes at 3000 ms and two more by 3040 ms, so the toolbar has moved 1 + 4 + 9
    // = 14 pixels.
    platform.Advance(3000 + 2 * EdgeDock::SlideStepMs);
    ASSERT_EQ(Bar().Left(), -14);
    HookSees(ScreenWidth - 1, Top); // the other edge
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);
    // As long as all the steps after the first together. A slide that had only been moved to the
    // other edge, and not stopped, would show here.
    platform.Advance(SlideMs);
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);
    EXPECT_FALSE(program.Session.DockedLeft);
    EXPECT_TRUE(Bar().HideTimerRunning());
    platform.Advance(RunOut);
    EXPECT_EQ(Bar().Left(), ScreenWidth + 15);

    HookSees(ScreenWidth - 1, Top);
    platform.Advance(3000 + 2 * EdgeDock::SlideStepMs);
    // Towards the right the same three steps add up the other way: 1795 + 14 = 1809.
    ASSERT_EQ(Bar().Left(), ScreenWidth - 125 + 14);
    platform.PressHotKey(Id(), HotKeyAndHook::HotKeyId);
    platform.Advance(SlideMs);
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);
}

// A second slide starting inside the first would begin at step one again or move two steps per
// beat. The next step has to be the fourth of the running slide, from -14 to -30.
TEST_F(Toolbar, RunOutInTheMiddleOfASlideStartsNoSecondSlide) {
    Start();
    platform.Advance(3000 + 2 * EdgeDock::SlideStepMs);
    ASSERT_EQ(Bar().Left(), -14);
    program.Session.AutoHide.OnRunOut(); // as the tick that ends a countdown
    EXPECT_EQ(Bar().Left(), -14);
    platform.Advance(EdgeDock::SlideStepMs);
    EXPECT_EQ(Bar().Left(), -30);
    // Three steps are left, which take 60 ms. The full slide time is more than enough, and the
    // surplus shows that nothing moves past -140.
    platform.Advance(SlideMs);
    EXPECT_EQ(Bar().Left(), -140);
}

TEST_F(Toolbar, RunningOutWithTheSettingsWindowOpenHidesItAndSlidesOnlyOnce) {
    Start();
    Click(Command::Settings);
    ASSERT_TRUE(SettingsForm().Visible());
    // The click on the Settings button left the pointer inside, so without this leave the
    // countdown would not run out.
    platform.PointerLeave(Id());
    platform.Advance(RunOut);
    EXPECT_FALSE(SettingsForm().Visible());
    EXPECT_EQ(Bar().Left(), -140);
    // The hide's commit left the countdown as the run-out left it: stopped.
    EXPECT_FALSE(Bar().HideTimerRunning());
    // Room for another whole run-out of 3120 ms, had the settings window's hide started the
    // countdown again.
    platform.Advance(6000);
    EXPECT_EQ(Bar().Left(), -140);
}

// Begins with the toolbar away, so the first click has to bring it back as well as open the
// window. Later clicks close and open the window in turn.
TEST_F(Toolbar, SettingsButtonTogglesTheWindowBesideTheToolbar) {
    Start();
    platform.Advance(RunOut);
    Click(Command::Settings);
    EXPECT_EQ(Bar().Left(), 0);
    ASSERT_TRUE(SettingsForm().Visible());
    EXPECT_EQ(SettingsForm().Left(), 125);
    EXPECT_EQ(SettingsForm().Width(), 571);
    EXPECT_EQ(SettingsForm().Height(), 430);
    // The click counts as the pointer being over the toolbar, and the countdown is back at its
    // full 30 ticks.
    EXPECT_TRUE(program.Session.AutoHide.PointerInside());
    EXPECT_EQ(program.Session.AutoHide.Remaining(), 30);

    Click(Command::Settings);
    EXPECT_FALSE(SettingsForm().Visible());
    Click(Command::Settings);
    EXPECT_TRUE(SettingsForm().Visible());
}

// No pointer comes over either window here. Opening from the tray marks the pointer as inside all
// the same, so the window is not hidden at once; closing from the tray has to clear that mark, or
// the toolbar would stay for good.
TEST_F(Toolbar, TraySettingsWhileOpenHidesAndLetsTheCountdownRun) {
    Start();
    ChooseMenuItem(Command::Settings);
    ASSERT_TRUE(SettingsForm().Visible());
    EXPECT_TRUE(program.Session.AutoHide.PointerInside());
    ChooseMenuItem(Command::Settings);
    EXPECT_FALSE(SettingsForm().Visible());
    EXPECT_FALSE(program.Session.AutoHide.PointerInside());
    platform.Advance(RunOut);
    EXPECT_EQ(Bar().Left(), -140);
}

// The pointer's way between the two windows and their controls, as Windows may
// report it: each window's events in order, but one window's leave may come after
// the other's first move, and the first event past a button may land on its caption.
enum class Spot {
    ToolbarSurface,
    MuteButton,
    MuteCaption, // under the button, where its caption shows
    SettingsPage,
    Tab,
    StandBySwitch,
    StandByField, // a child window of the settings window's own
    BelowBothWindows,
};
enum class Input { Move, Leave, Press, Release };
// One event at one place. A Leave uses just the window that the place belongs to, not the position
// in it.
struct PointerStep {
    Input What;
    Spot Where;
};
// A script and its expected outcome. Name also becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
struct PointerCase {
    const char* Name;
    bool SettingsOpen; // opened by the Settings button first
    std::vector<PointerStep> Steps;
    bool Held; // the pointer counts as over one of the windows
};
// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails.
// Without it the report would show the struct's raw bytes.
void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << c.Name;
}

// Adds to the running program a small interpreter for pointer scripts: Run takes a step, OnToolbar
// picks the window, At gives the point, and the platform receives the event.
class PointerSequence : public Toolbar, public testing::WithParamInterface<PointerCase> {
protected:
    SettingsWindow& Window() { return Bar().SettingsForm(); }
    // BelowBothWindows counts as the toolbar's place although it lies outside it: its point is
    // given in the toolbar's pixels, even while a button pressed in the settings window is being
    // dragged.
    bool OnToolbar(Spot spot) {
        return spot == Spot::ToolbarSurface || spot == Spot::MuteButton ||
               spot == Spot::MuteCaption || spot == Spot::BelowBothWindows;
    }
    toolkit::Point At(Spot spot) {
        const RoundGlyphButton& mute = Bar().Button(Command::Mute);
        const toolkit::GraphicControl& picture = Window().ForcedActions().Switches()[0]->Picture;
        switch (spot) {
        case Spot::ToolbarSurface:
            return {62, 70};
        case Spot::MuteButton:
            return {mute.Left() + 20, mute.Top() + 20};
        case Spot::MuteCaption:
            // Five pixels below the button's lower edge, so the move lands in the caption's strip
            // and no longer on the button.
            return {mute.Left() + 20, mute.Top() + mute.Height() + 5};
        case Spot::SettingsPage:
            return {30, 300};
        case Spot::Tab:
            return {Window().TabCaption(SettingsWindow::Page::ActivePlan).Left() + 5, 45};
        case Spot::StandBySwitch:
            return {picture.Left() + 3, picture.Top() + 3};
        case Spot::BelowBothWindows: // both are as high as each other
            // Both windows are 430 high and start at the same row, so row 500 is 70 pixels below
            // either of them.
            return {60, 500};
        case Spot::StandByField:
            break;
        }
        // Reached for StandByField alone, which Run sends to the child window without a position.
        return {};
    }
    void Run(const PointerStep& step) {
        // The field is a window of its own, so its events carry its handle. Everything but a Move
        // is sent as a leave, which means that a script can use just Move and Leave on it.
        if (step.Where == Spot::StandByField) {
            const WindowId field = Window().ForcedActions().StandByWakeField().Handle();
            step.What == Input::Move ? platform.PointerOverChild(field)
                                     : platform.PointerLeaveChild(field);
            return;
        }
        const WindowId window = OnToolbar(step.Where) ? Id() : Window().Handle();
        const toolkit::Point at = At(step.Where);
        switch (step.What) {
        case Input::Move:
            platform.PointerMove(window, at.X, at.Y);
            break;
        case Input::Leave:
            platform.PointerLeave(window);
            break;
        case Input::Press:
            platform.ButtonDown(window, toolkit::MouseButton::Left, at.X, at.Y);
            break;
        case Input::Release:
            platform.ButtonUp(window, toolkit::MouseButton::Left, at.X, at.Y);
            break;
        }
        // Pumped after each step, so that posted work takes effect before the next event, as it
        // would between two real messages.
        platform.ProcessPendingMessages();
    }
};

// Plays a script, checks the state it leaves, then lets a whole run-out pass to check that the
// state has its effect.
TEST_P(PointerSequence, HoldsTheToolbarExactlyWhileThePointerIsOverEitherWindow) {
    const PointerCase& c = GetParam();
    Start();
    if (c.SettingsOpen) {
        Click(Command::Settings);
        ASSERT_TRUE(Window().Visible());
    }
    for (const PointerStep& step : c.Steps) {
        Run(step);
    }
    // Held or not, the countdown is running and full, since no simulated time passed during the
    // script. Holding is therefore not the same as a stopped timer; PointerInside makes the
    // difference.
    const AutoHide& countdown = program.Session.AutoHide;
    EXPECT_EQ(countdown.PointerInside(), c.Held);
    EXPECT_TRUE(countdown.Running());
    EXPECT_EQ(countdown.Remaining(), 30);

    platform.Advance(RunOut);
    // Held, both windows stay. Otherwise the run-out takes the toolbar away and hides the settings
    // window with it.
    EXPECT_EQ(Bar().Left(), c.Held ? 0 : -140);
    EXPECT_EQ(Window().Visible(), c.Held && c.SettingsOpen);
}

using enum Input;
using enum Spot;
// The scripts that open the settings window begin with the pointer on the toolbar, left there by
// the click on the Settings button, so nearly all of them first send its leave. The one that does
// not is about exactly that leave arriving last. The late leaves check that leaving one window
// does not clear a pointer already seen over the other.
INSTANTIATE_TEST_SUITE_P(
    Toolbar, PointerSequence,
    testing::Values(
        PointerCase{
            "OffTheToolbar", false, {{Move, ToolbarSurface}, {Leave, ToolbarSurface}}, false},
        PointerCase{"FromAButtonOntoItsCaptionInOneJump",
                    false,
                    {{Move, MuteButton}, {Move, MuteCaption}},
                    true},
        PointerCase{"FromAButtonOntoItsCaptionThenOff",
                    false,
                    {{Move, MuteButton}, {Move, MuteCaption}, {Leave, ToolbarSurface}},
                    false},
        PointerCase{"SettingsWindowToAButtonItsLeaveLast",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, SettingsPage},
                     {Move, MuteButton},
                     {Leave, SettingsPage}},
                    true},
        PointerCase{"ToolbarToTheSettingsWindowItsLeaveLast",
                    true,
                    {{Move, SettingsPage}, {Leave, ToolbarSurface}},
                    true},
        PointerCase{"WindowToWindowEachLeaveFirst",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, SettingsPage},
                     {Leave, SettingsPage},
                     {Move, MuteButton}},
                    true},
        PointerCase{"OffTheSettingsWindow",
                    true,
                    {{Leave, ToolbarSurface}, {Move, SettingsPage}, {Leave, SettingsPage}},
                    false},
        PointerCase{"OntoAFieldTheWindowsLeaveLast",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, SettingsPage},
                     {Move, StandByField},
                     {Leave, SettingsPage}},
                    true},
        PointerCase{"OffAFieldOntoThePageTheFieldsLeaveLast",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, StandByField},
                     {Move, SettingsPage},
                     {Leave, StandByField}},
                    true},
        PointerCase{"OffAFieldOutOfTheWindow",
                    true,
                    {{Leave, ToolbarSurface}, {Move, StandByField}, {Leave, StandByField}},
                    false},
        PointerCase{"TabPressedDraggedOutReleasedOutside",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, Tab},
                     {Press, Tab},
                     {Move, BelowBothWindows},
                     {Release, BelowBothWindows}},
                    false},
        PointerCase{"SwitchPressedDraggedOutReleasedOutsideThenALateLeave",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, StandBySwitch},
                     {Press, StandBySwitch},
                     {Move, BelowBothWindows},
                     {Release, BelowBothWindows},
                     {Leave, SettingsPage}},
                    false},
        PointerCase{"SwitchPressedDraggedOutAndBack",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, StandBySwitch},
                     {Press, StandBySwitch},
                     {Move, BelowBothWindows},
                     {Move, StandBySwitch},
                     {Release, StandBySwitch}},
                    true},
        PointerCase{"TabPressedDraggedOntoAButtonReleasedThere",
                    true,
                    {{Leave, ToolbarSurface},
                     {Move, Tab},
                     {Press, Tab},
                     {Move, MuteButton},
                     {Release, MuteButton},
                     {Move, MuteButton}},
                    true},
        PointerCase{"ButtonPressedDraggedOffTheToolbarReleasedOutside",
                    false,
                    {{Move, MuteButton},
                     {Press, MuteButton},
                     {Move, BelowBothWindows},
                     {Release, BelowBothWindows}},
                    false}),
    [](const testing::TestParamInfo<PointerCase>& info) { return info.param.Name; });

// The second press of a double click shows the pressed button but runs nothing.
TEST_F(Toolbar, ADoubleClickRunsItsCommandOnce) {
    Start();
    // Mute and Settings both toggle, so a second run would be visible: two key strokes and the
    // sound back on, or the settings window closed again.
    for (Command command : {Command::Mute, Command::Settings}) {
        const RoundGlyphButton& button = Bar().Button(command);
        const int x = button.Left() + 20;
        const int y = button.Top() + 20;
        Click(command);
        platform.ButtonDown(Id(), toolkit::MouseButton::Left, x, y, ShiftState::Double);
        // The button is drawn pressed on the second press like on any other. Only the command is
        // left out.
        EXPECT_TRUE(button.Down());
        platform.ButtonUp(Id(), toolkit::MouseButton::Left, x, y);
        EXPECT_FALSE(button.Down());
    }
    EXPECT_EQ(fakes.Keyboard.VolumeMuteStrokes, 1);
    EXPECT_TRUE(program.Session.Muted);
    EXPECT_TRUE(SettingsForm().Visible());
}

TEST_F(Toolbar, CaptionFollowsThePointerWhileShowHintsIsOn) {
    Start();
    EXPECT_TRUE(Texts().empty());
    MoveOver(Command::Screensaver);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Screenaver"});
    // Refers into the window's record of its last paint, so it is read before the next move paints
    // again.
    const toolkit::DrawnText& drawn = Record().Texts.at(0);
    EXPECT_EQ(drawn.Font, (toolkit::Font{L"Tahoma", 12, Rgb(0, 51, 100)}));
    // The strip is 65 wide and 15 high. A button in this column runs from 5 to 60, so the caption
    // has five more pixels at each side.
    EXPECT_EQ(drawn.Clip, (toolkit::Rect{0, 205, 65, 220}));
    MoveOver(Command::LockStation);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Lock"});
    // Between the buttons, so the caption has to go although the pointer is still on the toolbar.
    platform.PointerMove(Id(), 62, 70);
    EXPECT_TRUE(Texts().empty());

    MoveOver(Command::Exit);
    // Switched off while a caption is showing: the next move on the same button removes it, and a
    // move to another button brings up no new one.
    program.Session.Options.ShowHints = false;
    MoveOver(Command::Exit, 12);
    EXPECT_TRUE(Texts().empty());
    MoveOver(Command::Hibernate);
    EXPECT_TRUE(Texts().empty());
}

// A button's pointer-over cell is drawn when the pointer first comes over it,
// and looks as the whole strip's cell always did.
TEST_F(Toolbar, APointerOverCellFirstDrawnOnHoverIsTheStripsCell) {
    Start();
    MoveOver(Command::LockStation);
    const art::Image strip = art::DrawGlyphStrip(art::Glyph::LockStation);
    const RoundGlyphButton& button = Bar().Button(Command::LockStation);
    for (int y = 0; y < 55; ++y) {
        for (int x = 0; x < 54; ++x) { // the cell lies one pixel in: its last column is cut
            // The strip's cells are 55 wide, so column 55 starts the second one, the pointer-over
            // cell. The pixel holds red, green and blue from bit 16 downwards, and the comparison
            // leaves the bits above them out.
            const std::uint32_t p = strip.At(55 + x, y);
            ASSERT_EQ(platform.Pixel(Id(), button.Left() + 1 + x, button.Top() + y),
                      Rgb(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)))
                << x << "," << y;
        }
    }
}

TEST_F(Toolbar, MuteTwiceSwapsTheGlyphAndBothCaptions) {
    Start();
    // The expected bitmaps are drawn afresh from the glyphs, and a cell is compared by its
    // content, not by which image object the button uses.
    const toolkit::Bitmap speaker = art::ToBitmap(art::DrawGlyphCell(art::Glyph::Speaker, 0));
    const toolkit::Bitmap muted = art::ToBitmap(art::DrawGlyphCell(art::Glyph::SpeakerMuted, 0));
    EXPECT_EQ(Bar().Button(Command::Mute).Glyph().Cell(0), speaker);

    Click(Command::Mute);
    EXPECT_TRUE(program.Session.Muted);
    // One press has to change the glyph, the caption under the button and the tray item together;
    // the other way back, through the menu, has to undo all three.
    EXPECT_EQ(Bar().Button(Command::Mute).Glyph().Cell(0), muted);
    EXPECT_EQ(Bar().Button(Command::Mute).CellCount(), 4);
    EXPECT_EQ(Bar().CaptionLabel(Command::Mute).Caption(), L"Unmute");
    EXPECT_EQ(Bar().MenuItem(Command::Mute).Caption, L"Unmute");
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Unmute"});

    ChooseMenuItem(Command::Mute); // the item does the same
    EXPECT_FALSE(program.Session.Muted);
    EXPECT_EQ(Bar().Button(Command::Mute).Glyph().Cell(0), speaker);
    EXPECT_EQ(Bar().CaptionLabel(Command::Mute).Caption(), L"Mute");
    EXPECT_EQ(Bar().MenuItem(Command::Mute).Caption, L"Mute");
}

TEST_F(Toolbar, MuteShowsTheDevicesOwnStateWhereTheSystemTellsIt) {
    // Set before Start, because the first state shown has to come from the device and not from a
    // default of unmuted.
    fakes.Speaker.State = true; // muted before the start
    Start();
    EXPECT_TRUE(program.Session.Muted);
    EXPECT_EQ(Bar().CaptionLabel(Command::Mute).Caption(), L"Unmute");

    Click(Command::Mute); // the key unmutes what the device had muted
    // The program sends one key stroke and shows the opposite of the state it took from the
    // device.
    EXPECT_EQ(fakes.Keyboard.VolumeMuteStrokes, 1);
    EXPECT_FALSE(program.Session.Muted);
    EXPECT_EQ(Bar().MenuItem(Command::Mute).Caption, L"Mute");

    // Another program mutes it; the report comes on a thread of the system's.
    std::thread([&] { fakes.Speaker.Change(true); }).join();
    EXPECT_FALSE(program.Session.Muted); // not before the message loop runs
    platform.ProcessPendingMessages();
    EXPECT_TRUE(program.Session.Muted);
    EXPECT_EQ(Bar().Button(Command::Mute).Glyph().Cell(0),
              art::ToBitmap(art::DrawGlyphCell(art::Glyph::SpeakerMuted, 0)));
    EXPECT_EQ(Bar().MenuItem(Command::Mute).Caption, L"Unmute");

    // The key again now unmutes: the press follows the device, not the last press.
    Click(Command::Mute);
    // The state came from another program, so a button that counted its own presses would now show
    // muted.
    EXPECT_FALSE(program.Session.Muted);
}

// A headset plugged in becomes the default output: the button follows it, from
// the main thread, and paints again only when the state shown changes.
TEST_F(Toolbar, MuteFollowsTheDefaultDeviceAndRepaintsOnlyOnRealChanges) {
    fakes.Speaker.State = false;
    Start();
    // Paints left over from start-up are done first, so that the count taken next changes only
    // through what follows.
    platform.ProcessPendingMessages();
    const int paints = Record().Paints;

    // A volume step on the same device: reported, but nothing to show.
    std::thread([&] { fakes.Speaker.Change(false); }).join();
    platform.ProcessPendingMessages();
    // The reported state equals the shown one, so the pump must not cost a paint.
    EXPECT_EQ(Record().Paints, paints);

    // The new default device is muted; the old one is left alone.
    std::thread([&] { fakes.Speaker.ChangeDefault(true); }).join();
    EXPECT_FALSE(program.Session.Muted); // not before the message loop runs
    platform.ProcessPendingMessages();
    EXPECT_EQ(fakes.Speaker.State, true); // bound to the new device
    EXPECT_TRUE(program.Session.Muted);
    EXPECT_EQ(Bar().MenuItem(Command::Mute).Caption, L"Unmute");
    EXPECT_GT(Record().Paints, paints);

    // Another default in the same state: nothing to show either.
    const int mutedPaints = Record().Paints;
    std::thread([&] { fakes.Speaker.ChangeDefault(true); }).join();
    platform.ProcessPendingMessages();
    EXPECT_EQ(Record().Paints, mutedPaints);

    // The last device goes: the button keeps its own toggle until one comes back.
    std::thread([&] { fakes.Speaker.ChangeDefault(std::nullopt); }).join();
    platform.ProcessPendingMessages();
    EXPECT_TRUE(program.Session.Muted);
    // Without a device there is no state to follow. The last one shown stays, and each press flips
    // it until a device reports again.
    Click(Command::Mute);
    EXPECT_FALSE(program.Session.Muted);
    std::thread([&] { fakes.Speaker.ChangeDefault(true); }).join();
    platform.ProcessPendingMessages();
    EXPECT_TRUE(program.Session.Muted);
}

// What a command left on the fakes, as one text.
std::string CallsOn(sys::FakeSystem& fakes) {
    std::string calls;
    for (const std::string& call : fakes.Power.Calls) {
        calls += call + "; ";
    }
    for (const auto& command : fakes.Commands.Commands) {
        calls += command.Name + "(" + std::to_string(command.Window) + "); ";
    }
    for (const auto& opened : fakes.Shell.Openings) {
        calls += "Open(" + std::to_string(opened.Owner) + ", " +
                 std::string(opened.Address.begin(), opened.Address.end()) + "); ";
    }
    calls += std::to_string(fakes.Keyboard.VolumeMuteStrokes) + " mute keys";
    return calls;
}

// A click, the tray item, Enter on the button reached by Tab after the hot key,
// and a screen reader's default action.
TEST(ToolbarCommands, ButtonTrayItemKeyboardAndScreenReaderRunTheSameCommand) {
    struct Case {
        Command Which;
        const char* Expected; // a part of what it calls
    };
    const Case cases[] = {
        {Command::StandBy, "SetSystemPowerState(true, false)"},
        {Command::Hibernate, "SetSystemPowerState(false, false)"},
        {Command::LockStation, "LockWorkStation"},
        {Command::LogOff, "EndSession(LogOff, false)"},
        {Command::Screensaver, "ScreenSaver("},
        {Command::MonitorOff, "DisplayOff("},
        {Command::Restart, "EndSession(Reboot, false)"},
        {Command::ShutDown, "EndSession(ShutDown, false)"},
        {Command::Mute, "1 mute keys"},
        {Command::HelpPage, "Open("},
    };
    for (const Case& c : cases) {
        enum class Way { Button, Item, Keyboard, ScreenReader };
        std::map<Way, std::string> calls;
        // Each way gets a new platform, new fakes and a new program, since a command may change
        // the state the next one would start from.
        for (Way way : {Way::Button, Way::Item, Way::Keyboard, Way::ScreenReader}) {
            toolkit::HeadlessPlatform platform;
            sys::FakeSystem fakes;
            fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
            fakes.Files.Directories.insert(Documents);
            sys::System system = fakes.View();
            Program program(platform, system);
            ASSERT_TRUE(program.Start());
            program.Run();
            // Drops what start-up itself asked of the power services, leaving just what the
            // command calls.
            fakes.Power.Calls.clear();
            const WindowId id = program.Toolbar->Handle();
            switch (way) {
            case Way::Item:
                platform.RightClickTrayIcon(0);
                platform.ChooseTrayMenuItem(0, int(c.Which));
                break;
            case Way::Button: {
                const RoundGlyphButton& button = program.Toolbar->Button(c.Which);
                platform.ButtonDown(id, toolkit::MouseButton::Left, button.Left() + 9,
                                    button.Top() + 9);
                platform.ButtonUp(id, toolkit::MouseButton::Left, button.Left() + 9,
                                  button.Top() + 9);
                break;
            }
            case Way::Keyboard:
                // Choosing the icon by key focuses the first enabled button, here the first of the
                // grid. Commands are numbered in grid order, so the command's number is also the
                // count of Tabs: six for Restart.
                platform.KeySelectTrayIcon(0);
                for (int i = 0; i < int(c.Which); ++i) {
                    platform.PressKey(Key::Tab);
                }
                platform.PressKey(Key::Enter);
                break;
            case Way::ScreenReader:
                platform.DoDefaultAction(id, int(c.Which));
                break;
            }
            calls[way] = CallsOn(fakes);
        }
        // The button's text is the measure for the other three ways. The command's number is
        // printed on a mismatch, because the table runs inside one test.
        const std::string& byButton = calls[Way::Button];
        const std::string& byItem = calls[Way::Item];
        EXPECT_EQ(calls[Way::Keyboard], byButton) << int(c.Which);
        EXPECT_EQ(calls[Way::ScreenReader], byButton) << int(c.Which);
        EXPECT_EQ(byItem, byButton) << int(c.Which);
    }
}

TEST_F(Toolbar, StandByArmsTheWakeUpFromTheFieldAsTypedNotFromTheStoredDelay) {
    Settings settings;
    settings.WakeFromStandBy = true;
    // In seconds: 60 appears as 00:01, hours and minutes, in the field.
    settings.StandByWakeDelay = 60;
    StoreFile(settings);
    Start();
    Click(Command::Settings);
    toolkit::MaskEdit& field = program.Toolbar->SettingsForm().ForcedActions().StandByWakeField();
    ASSERT_EQ(field.Text(), L"00:01");
    platform.ClickChild(field.Handle());
    // The digits alone are typed; the mask supplies the colon.
    platform.TypeText(L"0130");
    ASSERT_EQ(field.Text(), L"01:30");

    Click(Command::StandBy);
    const auto timers = fakes.Waitables.TimerCalls();
    ASSERT_EQ(timers.size(), 1u);
    // The due time is absolute and in file-time ticks, so the current time is taken off and the
    // rest divided. 01:30 is 90 minutes, or 5400 seconds; the stored delay would give 60.
    EXPECT_EQ((timers[0].Due - fakes.Waitables.UtcNow()) / sys::FileTimeTicksPerSecond, 5400);
    EXPECT_EQ(program.Session.Options.StandByWakeDelay, 60); // stored only when the window hides
}

// A wake-up field left with an empty digit position holds up nothing outside
// its window: the focus going to the toolbar (a click there activates it) or
// to the tray's menu is not checked, the commands read the field as it stands,
// and Exit stores it so.
TEST_F(Toolbar, AnEmptiedWakeUpDigitHoldsUpNoCommandNorExit) {
    Start();
    Click(Command::Settings);
    toolkit::MaskEdit& field = program.Toolbar->SettingsForm().ForcedActions().StandByWakeField();
    platform.ClickChild(field.Handle());
    // Typing replaces the first digit and moves on; Delete then empties the second position, which
    // leaves a blank and not a zero.
    platform.TypeText(L"2");
    PressKey(toolkit::Key::Delete);
    ASSERT_EQ(field.Text(), L"2 :00");

    platform.SetForegroundWindow(Id());
    Click(Command::Mute);
    EXPECT_TRUE(program.Session.Muted);
    // Back to the field first, so that the focus leaves it a second time, now for the tray's menu.
    platform.SetForegroundWindow(program.Toolbar->SettingsForm().Handle());
    platform.ClickChild(field.Handle());
    platform.SetForegroundWindow(0); // the tray's menu takes the focus
    ChooseMenuItem(Command::Mute);
    EXPECT_FALSE(program.Session.Muted);
    EXPECT_EQ(field.Text(), L"2 :00");

    platform.SetForegroundWindow(Id());
    Click(Command::Exit);
    EXPECT_TRUE(program.Application.Terminated());
    // Exit ends the message loop, but the open window is committed when the program ends, so the
    // stored value can be checked only after this.
    program.End(); // the loop has ended: the windows go, the open one hidden on its way
    EXPECT_TRUE(platform.ErrorBoxes().empty());
    EXPECT_EQ(platform.Beeps(), 0);
    // The empty position counts as nothing: "2 :00" is read as two hours, 7200 seconds.
    EXPECT_EQ(program.Session.Options.StandByWakeDelay, 7200);
}

// The menu items, the buttons and the command numbers share one order, which lets the loops turn
// an index into a command.
TEST_F(Toolbar, TrayIconAndMenuInGridOrder) {
    Start();
    ASSERT_EQ(platform.TrayIcons().size(), 1u);
    const auto& tray = platform.TrayIcons()[0];
    EXPECT_TRUE(tray.Visible);
    EXPECT_EQ(tray.Hint, L"Orvalis 1.1");
    EXPECT_EQ(tray.Icon.Width, 16);
    EXPECT_EQ(tray.Icon.Height, 16);

    platform.RightClickTrayIcon(0);
    const std::vector<std::wstring> captions{
        L"Stand By", L"Hibernate", L"Lock", L"Log Off",  L"Screensaver", L"Monitor Off",
        L"Restart",  L"Shut Down", L"Mute", L"Settings", L"Help Page",   L"Exit"};
    ASSERT_EQ(tray.OpenMenu.size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(tray.OpenMenu[i].Caption, captions[i]);
        EXPECT_TRUE(tray.OpenMenu[i].Enabled);
    }
    // The hints are a list of their own: the third says Lock Station where the menu says Lock, and
    // Mute has none.
    const std::vector<std::wstring> hints{L"Stand By", L"Hibernate",   L"Lock Station",
                                          L"Log Off",  L"Screensaver", L"Monitor Off",
                                          L"Restart",  L"Shut Down",   L"",
                                          L"Settings", L"Help Page",   L"Exit"};
    for (int i = 0; i < CommandCount; ++i) {
        EXPECT_EQ(Bar().Button(Command(i)).Hint, hints[i]);
        EXPECT_FALSE(Bar().CaptionLabel(Command(i)).Visible());
    }
}

TEST_F(Toolbar, TrayIconFollowsShowTrayIcon) {
    Settings stored;
    stored.ShowTrayIcon = false;
    StoreFile(stored);
    Start();
    EXPECT_FALSE(platform.TrayIcons()[0].Visible);
    program.Session.Options.ShowTrayIcon = true;
    // Applied with the moment the settings window's hide uses; changing the option alone is not
    // expected to show the icon.
    program.Session.Apply(ApplyMoment::SettingsHidden);
    EXPECT_TRUE(platform.TrayIcons()[0].Visible);
}

TEST_F(Toolbar, StandByAndHibernateAreEnabledByWhatTheMachineAllows) {
    struct Case {
        bool Suspend, Hibernate, ModernStandby, StandByEnabled;
    };
    // With Modern Standby, Stand By enters it, whatever the stand-by query says.
    for (const Case& c : {Case{false, true, false, false}, Case{true, false, false, true},
                          Case{false, true, true, true}}) {
        // Each case needs a program that starts after the fakes are set, so the fixture's own
        // program is not started here. A platform per program keeps their windows and icons apart.
        toolkit::HeadlessPlatform otherPlatform;
        fakes.Power.SuspendAllowed = c.Suspend;
        fakes.Power.HibernateAllowed = c.Hibernate;
        fakes.Power.ModernStandby = c.ModernStandby;
        Program other(otherPlatform, system);
        ASSERT_TRUE(other.Start());
        ToolbarWindow& bar = *other.Toolbar;
        EXPECT_EQ(bar.Button(Command::StandBy).Enabled(), c.StandByEnabled);
        // The button and its tray item are checked together, since a command must not be open one
        // way and closed the other.
        EXPECT_EQ(bar.MenuItem(Command::StandBy).Enabled, c.StandByEnabled);
        EXPECT_EQ(bar.Button(Command::Hibernate).Enabled(), c.Hibernate);
        EXPECT_EQ(bar.MenuItem(Command::Hibernate).Enabled, c.Hibernate);
        EXPECT_TRUE(bar.Button(Command::LockStation).Enabled());
        other.End();
    }
}

// Start and Run are called separately here to see the state between them: the shortcut must not
// exist until Run has shown the toolbar.
TEST_F(Toolbar, StartUpMakesOrRemovesTheShortcutLastOnceTheToolbarIsShown) {
    const std::wstring shortcut = L"C:\\Users\\ana\\Startup\\Orvalis.lnk";
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(fakes.Links.Shortcuts.contains(shortcut));
    program.Run();
    EXPECT_TRUE(Record().Visible);
    const auto made = fakes.Links.Shortcuts.find(shortcut);
    ASSERT_NE(made, fakes.Links.Shortcuts.end());
    EXPECT_EQ(made->second.Target, platform.ExecutablePathForTest);
    EXPECT_EQ(made->second.WorkingDirectory, L"C:\\Program Files\\Orvalis\\");
    program.End();

    Settings stored;
    stored.AutoRun = false;
    StoreFile(stored);
    // Making a shortcut is recorded in the links fake, but removing one is a file deletion, so the
    // old shortcut is planted among the files.
    fakes.Files.Files[shortcut] = {};
    toolkit::HeadlessPlatform otherPlatform;
    Program other(otherPlatform, system);
    ASSERT_TRUE(other.Start());
    other.Run();
    EXPECT_FALSE(fakes.Files.FileExists(shortcut));
}

TEST_F(Toolbar, ShortcutThatCannotBeMadeIsReportedAndStartUpIsComplete) {
    // The failure costs one error box and nothing else: tray icon, countdown and slide have to
    // work as after a normal start.
    fakes.Links.FailCreation = true;
    Start();
    ASSERT_EQ(platform.ErrorBoxes().size(), 1u);
    EXPECT_EQ(platform.ErrorBoxes()[0].Caption, L"Orvalis");
    EXPECT_EQ(platform.ErrorBoxes()[0].Text, L"The shell link object cannot be created.");
    EXPECT_TRUE(platform.TrayIcons()[0].Visible);
    EXPECT_TRUE(Bar().HideTimerRunning());
    platform.Advance(RunOut);
    EXPECT_EQ(Bar().Left(), -140);
}

TEST_F(Toolbar, ExitFromButtonAndFromMenu) {
    Start();
    Click(Command::Exit);
    EXPECT_TRUE(program.Application.Terminated());

    // The first program has ended, so the menu's Exit is tried on a second one with its own
    // platform.
    toolkit::HeadlessPlatform otherPlatform;
    Program other(otherPlatform, system);
    ASSERT_TRUE(other.Start());
    other.Run();
    otherPlatform.RightClickTrayIcon(0);
    otherPlatform.ChooseTrayMenuItem(0, int(Command::Exit));
    EXPECT_TRUE(other.Application.Terminated());
}

TEST_F(Toolbar, HookAndHotKeyAreSetUpAgainAfterResumeAndRemovedAtTheEnd) {
    // Another program holds the hot key, so registering it fails and start-up goes on without it.
    fakes.HotKeys.TakenElsewhere = true;
    Start();
    EXPECT_TRUE(fakes.Hook.Installed());
    EXPECT_TRUE(fakes.HotKeys.Registered.empty());

    fakes.HotKeys.TakenElsewhere = false;
    platform.ResumeSession(Id());
    // Installed again although it was still in place: the hook is set up anew on every resume seen
    // here, once at the start and once now.
    EXPECT_EQ(fakes.Hook.InstallCalls, 2);
    EXPECT_TRUE(fakes.Hook.Installed());
    EXPECT_EQ(fakes.HotKeys.Registered.size(), 1u);
    HookSees(ScreenWidth - 1, Top);
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);

    // Posted but not pumped, so that the reveal is still in the queue when the program ends.
    fakes.Hook.PointerAt(0, Top); // still waiting for the main thread at the end
    program.End();
    EXPECT_FALSE(fakes.Hook.Installed());
    EXPECT_TRUE(fakes.HotKeys.Registered.empty());
    EXPECT_FALSE(platform.TrayIcons()[0].Visible);
    platform.ProcessPendingMessages(); // the waiting touch is dropped, not run on a gone toolbar
}

// An open settings window with another scheme picked switches to it as the
// program ends; by then nothing system-wide reaches the windows any more.
TEST_F(Toolbar, ExitRemovesHookHotKeyAndTrayIconBeforeTheSettingsWindowsLastSwitch) {
    // The asterisk marks the active scheme, Balanced, which comes second. Picking item 0 therefore
    // asks for a real switch.
    fakes.Console.Outputs[L"powercfg.exe -list"] =
        L"Power Scheme GUID: 8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c  (High performance)\r\n"
        L"Power Scheme GUID: 381b4222-f694-41f0-9685-ff5bb260df2e  (Balanced) *\r\n";
    Start();
    Click(Command::Settings);
    settingswindow::SettingsWindow& window = Bar().SettingsForm();
    window.SelectPage(settingswindow::SettingsWindow::Page::ActivePlan);
    // The page's console work runs in the background and reports through the message queue. The
    // loop has to pump, or it would wait for good, and it yields so that the worker gets on.
    const auto settle = [&] {
        while (window.ActivePlan().Presenter().Busy()) {
            platform.ProcessPendingMessages();
            std::this_thread::yield();
        }
    };
    settle();
    platform.PickItem(window.ActivePlan().SchemeList().Handle(), 0);
    settle();

    std::vector<std::wstring> switches;
    // Installed after the page has settled, so the list holds just the commands run from here on.
    // The checks inside run at the moment of the switch, which is what proves the order.
    fakes.Console.WhileRunning = [&](const sys::ConsoleCommand& command) {
        switches.push_back(sys::CommandText(command));
        EXPECT_FALSE(fakes.Hook.Installed());
        EXPECT_TRUE(fakes.HotKeys.Registered.empty());
        EXPECT_FALSE(platform.TrayIcons()[0].Visible);
    };
    program.End();
    EXPECT_EQ(switches, std::vector<std::wstring>{
                            L"powercfg.exe /SETACTIVE 8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c"});
    EXPECT_FALSE(platform.TrayIcons()[0].Visible);
}

// The hook decides on its own thread and posts; the reveal waits for the main
// thread, which finds one reveal for a burst of events: the latest.
TEST_F(Toolbar, EdgeTouchReachesTheToolbarOnlyThroughTheMainThread) {
    Start();
    platform.Advance(RunOut);
    ASSERT_EQ(Bar().Left(), -140);
    // Two touches with a point between them that is none: left edge, middle, right edge. The join
    // makes sure all three are in before anything is checked.
    std::thread hookThread([this] {
        fakes.Hook.PointerAt(0, Top);
        fakes.Hook.PointerAt(900, Top);
        fakes.Hook.PointerAt(ScreenWidth - 1, Top);
    });
    hookThread.join();
    EXPECT_EQ(Bar().Left(), -140);
    EXPECT_EQ(Record().BroughtToFront, 0);

    platform.ProcessPendingMessages();
    // The right edge was touched last and wins. A single raise shows that the left touch did not
    // run as a reveal of its own.
    EXPECT_EQ(Bar().Left(), ScreenWidth - 125);
    EXPECT_FALSE(program.Session.DockedLeft);
    EXPECT_EQ(Record().BroughtToFront, 1);
    EXPECT_EQ(program.Session.AutoHide.Remaining(), 30);
}

// Win+B, the arrows, then Enter or Space on the icon: as a click, and the keys go to the toolbar.
TEST_F(Toolbar, TrayIconChosenByKeyRevealsAndFocusesTheFirstEnabledButtonAndEscapeGivesItBack) {
    // Disables Stand By, so the first button that can take the focus is the second one, Hibernate.
    fakes.Power.SuspendAllowed = false;
    Start();
    platform.Advance(RunOut);
    // Escape has to give the keyboard back to the program that had it, so there has to be one
    // before the icon is chosen.
    platform.SetForegroundWindow(OtherProgram);
    platform.KeySelectTrayIcon(0);
    EXPECT_EQ(Bar().Left(), 0);
    EXPECT_EQ(Record().BroughtToFront, 1);
    EXPECT_EQ(program.Session.AutoHide.Remaining(), 30);
    EXPECT_EQ(platform.FocusedWindow(), Id());
    EXPECT_TRUE(Bar().Button(Command::Hibernate).Focused());
    EXPECT_TRUE(FocusMarkOn(Command::Hibernate));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Hibernate"});

    PressKey(Key::Escape);
    EXPECT_EQ(platform.ForegroundWindow(), OtherProgram);
    EXPECT_NE(platform.FocusedWindow(), Id());
    EXPECT_FALSE(Bar().Button(Command::Hibernate).Focused());
    EXPECT_FALSE(FocusMarkOn(Command::Hibernate));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Toolbar, ArrowsMoveTheMarkAndTheCaptionAndEnterOrSpaceRunTheCommand) {
    Start();
    platform.KeySelectTrayIcon(0);
    // The buttons stand in two columns, so Down adds two to the command's number and Right adds
    // one: from Stand By to Lock, then on to Log Off.
    PressKey(Key::Down);
    EXPECT_TRUE(FocusMarkOn(Command::LockStation));
    EXPECT_FALSE(FocusMarkOn(Command::StandBy));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Lock"});
    PressKey(Key::Right);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"Log Off"});
    // Back from Log Off to Lock, so that Enter runs the harmless one of the two.
    PressKey(Key::Left);
    PressKey(Key::Enter);
    EXPECT_THAT(fakes.Power.Calls, testing::Contains("LockWorkStation()"));

    program.Session.Options.ShowHints = false;
    // Three rows down from Lock: numbers 2, 4, 6, then 8, which is Mute. The focus moves as
    // before; with hints off just the caption is missing.
    for (int i = 0; i < 3; ++i) {
        PressKey(Key::Down);
    }
    EXPECT_TRUE(Bar().Button(Command::Mute).Focused());
    EXPECT_TRUE(Texts().empty());
    PressKey(Key::Space);
    EXPECT_TRUE(program.Session.Muted);
}

TEST_F(Toolbar, EveryKeyRestartsTheCountdownAndTheSlideGivesTheFocusBack) {
    Start();
    platform.SetForegroundWindow(OtherProgram);
    platform.Advance(RunOut);
    ASSERT_EQ(Bar().Left(), -140);
    platform.KeySelectTrayIcon(0);
    EXPECT_EQ(Bar().Left(), 0);
    // 2500 ms of the 3000 are gone. Without the restart by the key the toolbar would start to
    // leave 500 ms later, long before the 2900 ms that follow are over.
    platform.Advance(2500);
    PressKey(Key::Down);
    EXPECT_EQ(program.Session.AutoHide.Remaining(), 30);
    platform.Advance(2900);
    EXPECT_EQ(Bar().Left(), 0);
    EXPECT_EQ(platform.FocusedWindow(), Id());
    platform.Advance(100 + SlideMs);
    EXPECT_EQ(Bar().Left(), -140);
    // Sliding away has to hand the keyboard back as Escape does; otherwise keys would go to a
    // toolbar off the screen.
    EXPECT_EQ(platform.ForegroundWindow(), OtherProgram);
    EXPECT_FALSE(Bar().Button(Command::LockStation).Focused());
}

TEST_F(Toolbar, ScreenReadersSeeTheTwelveButtons) {
    fakes.Power.SuspendAllowed = false;
    Start();
    std::vector<toolkit::AccessibleElement> elements = platform.AccessibleElements(Id());
    const std::vector<std::wstring> names = {
        L"Stand By", L"Hibernate", L"Lock Station", L"Log Off",  L"Screensaver", L"Monitor Off",
        L"Restart",  L"Shut Down", L"Mute",         L"Settings", L"Help Page",   L"Exit"};
    ASSERT_EQ(elements.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const toolkit::AccessibleElement& element = elements[i];
        EXPECT_EQ(element.Name, names[i]);
        EXPECT_EQ(element.Role, toolkit::AccessibleRole::PushButton);
        EXPECT_EQ(element.DefaultAction, L"Press");
        // The whole state is compared, so the first button must be unavailable and nothing more,
        // and the others must have no flag set.
        EXPECT_EQ(element.State, (toolkit::AccessibleState{.Unavailable = i == 0})) << i;
        EXPECT_EQ(element.Location, Bar().Button(Command(i)).BoundsRect());
    }
    EXPECT_EQ(elements[2].Location, (toolkit::Rect{5, 80, 60, 135}));

    // A disabled button runs nothing for a screen reader either.
    platform.DoDefaultAction(Id(), int(Command::StandBy));
    EXPECT_THAT(fakes.Power.Calls, testing::Not(testing::Contains(testing::HasSubstr("Suspend("))));

    platform.KeySelectTrayIcon(0);
    // The click leaves the keyboard focus on Hibernate, which the focused flag of element 1 shows
    // next.
    Click(Command::Mute);
    elements = platform.AccessibleElements(Id());
    EXPECT_TRUE(elements[1].State.Focused);
    EXPECT_EQ(elements[8].Name, L"Unmute");
    using Change = toolkit::AccessibleChange;
    // The list is exact: one note for the focus that came with the tray key and one for Mute's new
    // name. The default action on the disabled button left none.
    EXPECT_EQ(Record().AccessibleNotes,
              (std::vector<std::pair<Change, int>>{{Change::Focus, 1}, {Change::Name, 8}}));
}

} // namespace
