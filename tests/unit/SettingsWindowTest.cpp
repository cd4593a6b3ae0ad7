/*
 * Works the settings window as a user would, on a headless platform with faked folders, files,
 * console and shortcuts, and checks both what it shows and what the session keeps. A test puts its
 * own values into the session before the window is created, then shows it, presses, types or
 * picks, and hides it. The hide is where most paths meet: the fields are read into the options,
 * the file is written, the countdown and the shortcut are updated, the opacity and the tray icon
 * are applied, and a newly picked power scheme is activated. Power schemes arrive after the show,
 * so tests settle the page before they look at its results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlansTestSupport.h"
#include "base/Failure.h"
#include "settings/SettingsCodec.h"
#include "settingswindow/SettingsWindow.h"
#include "system/fake/FakeSystem.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace session;
using namespace settingswindow;
using namespace power;
using namespace plans;
using namespace settings;

namespace {

using Page = SettingsWindow::Page;
using toolkit::Key;
using toolkit::MouseButton;
using toolkit::ShiftState;

// Folder is built from Documents and File from Folder while the program starts, so these
// definitions have to stay in this order.
const std::wstring Documents = L"C:\\Users\\ana\\Documents";
const std::wstring Folder = Documents + L"\\Brenholt\\Orvalis";
const std::wstring File = Folder + L"\\power.ini";
// Balanced is the active scheme of the listing and stands at index 1, HighPerformance at index 0.
// Picking index 0 therefore asks for a change, and picking index 1 does not.
const std::wstring Balanced = L"381b4222-f694-41f0-9685-ff5bb260df2e";
const std::wstring HighPerformance = L"8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";

// Holds a session, a plain form in place of the toolbar and the settings window under test. The
// application owns both forms; the fixture borrows pointers that stay null until Create has run,
// so helpers that reach into the window can be used only after it.
class SettingsWindowTest : public testing::Test {
protected:
    // The folder is put into the fake file system before PrepareFolders is called, so that it is
    // there when the session prepares its folders. The console answers by the exact command text,
    // so a query for another scheme needs an output of its own.
    SettingsWindowTest() {
        fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
        fakes.Folders.Folders[sys::UserFolder::Startup] = L"C:\\Users\\ana\\Startup";
        files.Directories.insert(Folder);
        EXPECT_TRUE(session.PrepareFolders(L"Orvalis"));
        fakes.Console.Outputs[L"powercfg.exe -list"] = plans_test::Fixture("vista-list.txt");
        fakes.Console.Outputs[L"powercfg.exe /query " + Balanced] =
            plans_test::Fixture("vista-query.txt");
        // The toolbar's part of applying the options, as the session asks it.
        session.DockRequested.push_back([this] { log.push_back("dock"); });
        // This handler changes the toolbar's form alone. The settings window's own opacity is set
        // elsewhere, which is why the tests look at both windows. It goes through the toolbar
        // pointer, so Create must come before anything that applies the options.
        session.OpacityApplied.push_back([this](Opacity opacity) {
            toolbar->SetAlphaBlend(opacity.Blend, opacity.Alpha);
            log.push_back("opacity");
        });
        session.TrayIconApplied.push_back(
            [this](bool visible) { log.push_back(visible ? "tray on" : "tray off"); });
    }

    // The windows go first: a visible settings window stores into the session as it goes.
    ~SettingsWindowTest() override { application.DestroyForms(); }

    // The toolbar is created first because the settings window takes a reference to it. Options
    // and Draft have to hold a test's values by now if the window is to be filled from them. By
    // default both stand by and hibernation are allowed.
    SettingsWindow& Create(AllowedActions allowed = {true, true}) {
        toolbar = &application.CreateForm<toolkit::Form>();
        window = &application.CreateForm<SettingsWindow>(session, *toolbar, system, allowed);
        return *window;
    }
    // Showing starts the reading of the power schemes, and settling waits for it. A test that
    // wants to see the window before the schemes are in calls window->Show() itself.
    void Show() {
        window->Show();
        Settle();
    }
    // Hands the Active Plan page's results back until none are to come.
    void Settle() { plans_test::Settle(platform, Plans().Presenter()); }
    WindowId Id() const { return window->Handle(); }
    // Switches, captions and tabs have no window of their own, so the press goes to the settings
    // window at a point 3 pixels inside the control. What is hit depends on the page on view: a
    // control of another page is not reached.
    void Press(const toolkit::GraphicControl& control, MouseButton button = MouseButton::Left) {
        platform.ButtonDown(Id(), button, control.Left() + 3, control.Top() + 3);
        platform.ButtonUp(Id(), button, control.Left() + 3, control.Top() + 3);
    }
    // The click gives the field the focus, and the text then goes to whatever has it. Nothing is
    // cleared first: typing 5 into an opacity field that holds 90 gives 590, while a masked field
    // overwrites. Tests that want just their own text empty the field beforehand.
    void Type(toolkit::Edit& field, const std::wstring& text) {
        platform.ClickChild(field.Handle());
        platform.TypeText(text);
    }
    // The match is on the upper-case word, as the activating command spells it; the listing and
    // query commands are passed over. The result keeps the order in which the commands were run.
    std::vector<std::wstring> SetActiveCommands() const {
        std::vector<std::wstring> found;
        for (const std::wstring& command : fakes.Console.CommandTexts()) {
            if (command.find(L"SETACTIVE") != std::wstring::npos) {
                found.push_back(command);
            }
        }
        return found;
    }
    // A switch of either options page, and that page.
    const OptionSwitch& Switch(bool Settings::*option) {
        // Options are told apart by their member pointers. What the Forced Actions page doesn't
        // have is looked up on the other page.
        for (const auto& each : window->ForcedActions().Switches()) {
            if (each->Option == option) {
                return *each;
            }
        }
        return window->OtherOptions().Switch(option);
    }
    // An option without a switch on Forced Actions is taken to be on Other Options, so this is
    // meant for options that do have a switch.
    Page PageOf(bool Settings::*option) {
        const auto& forced = window->ForcedActions().Switches();
        return std::any_of(forced.begin(), forced.end(),
                           [&](const auto& each) { return each->Option == option; })
                   ? Page::ForcedActions
                   : Page::OtherOptions;
    }
    toolkit::MaskEdit& StandByWakeField() { return window->ForcedActions().StandByWakeField(); }
    toolkit::MaskEdit& HibernateWakeField() { return window->ForcedActions().HibernateWakeField(); }
    toolkit::Edit& OpacityField() { return window->OtherOptions().OpacityField(); }
    ActivePlanPage& Plans() { return window->ActivePlan(); }

    // Later members are built on earlier ones: files refers into fakes, system is a view of them,
    // and the session takes the application and the system. Destruction runs the other way, so the
    // session would be gone before the application; that is why the forms are destroyed in the
    // destructor's body, while both still exist.
    toolkit::HeadlessPlatform platform;
    sys::FakeSystem fakes;
    sys::FakeFileSystem& files = fakes.Files;
    sys::System system = fakes.View();
    toolkit::Application application{platform};
    ToolbarSession session{application, system};
    // Gets one word for each request of the session, in the order they come, so comparing the
    // whole vector checks the order as well as the number of calls.
    std::vector<std::string> log;
    toolkit::Form* toolbar = nullptr;
    SettingsWindow* window = nullptr;
};

TEST_F(SettingsWindowTest, CreatedAsToolWindowOnTopOwnedByTheToolbar) {
    Create();
    const auto& params = platform.Window(Id()).Params;
    EXPECT_TRUE(params.ToolWindow);
    EXPECT_TRUE(params.TopMost);
    EXPECT_EQ(params.Owner, toolbar->Handle());
    EXPECT_EQ(params.Bounds.Width, 571);
    EXPECT_EQ(params.Bounds.Height, 430);
}

// Every caption of the Forced Actions page has the same box, Shut Down's too.
TEST_F(SettingsWindowTest, ForcedActionsCaptionsAreAllSeventySixUnitsWide) {
    Create();
    for (bool Settings::*option :
         {&Settings::ForceStandBy, &Settings::WakeFromStandBy, &Settings::ForceHibernate,
          &Settings::WakeFromHibernate, &Settings::ForceLogOff, &Settings::ForceRestart,
          &Settings::ForceShutDown}) {
        // The width is in units of the default scale, where one unit is one pixel.
        EXPECT_EQ(Switch(option).Caption.Width(), 76);
    }
}

TEST_F(SettingsWindowTest, PageOnViewFollowsTheTabsAndIsKeptAcrossShows) {
    Create();
    Show();
    // One control stands for each page. Comparing all three with the page asked for also catches
    // two pages on view at once, or none.
    const auto onView = [&](Page page) {
        const bool forced = Switch(&Settings::ForceLogOff).Picture.Visible();
        const bool other = Switch(&Settings::AutoRun).Picture.Visible();
        const bool plan = Plans().AcSwitch().Visible();
        return forced == (page == Page::ForcedActions) && other == (page == Page::OtherOptions) &&
               plan == (page == Page::ActivePlan);
    };
    // Checks all three tabs, so an old tab that kept the selected colour fails as surely as a new
    // one that didn't get it.
    const auto tabColors = [&](Page selected) {
        for (Page page : {Page::ForcedActions, Page::OtherOptions, Page::ActivePlan}) {
            const Color expected = page == selected ? SettingsWindow::SelectedTabColor
                                                    : SettingsWindow::NormalTabColor;
            if (window->TabCaption(page).Font.Color != expected) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(onView(Page::ForcedActions));
    EXPECT_TRUE(tabColors(Page::ForcedActions));
    // The two negatives cancel out: this passes when the field is visible.
    EXPECT_FALSE(StandByWakeField().Visible() == false);

    Press(window->TabCaption(Page::ActivePlan));
    EXPECT_EQ(window->CurrentPage, Page::ActivePlan);
    EXPECT_TRUE(onView(Page::ActivePlan));
    EXPECT_FALSE(StandByWakeField().Visible());
    EXPECT_TRUE(Plans().SchemeList().Visible());

    // Hiding must not send the window back to its first page: the next show has to bring up Active
    // Plan again, with its tab coloured to match.
    window->Hide();
    Settle();
    Show();
    EXPECT_TRUE(onView(Page::ActivePlan));
    EXPECT_TRUE(tabColors(Page::ActivePlan));

    Press(window->TabCaption(Page::ActivePlan)); // already on view: nothing changes
    EXPECT_TRUE(onView(Page::ActivePlan));
    EXPECT_TRUE(tabColors(Page::ActivePlan));
}

TEST_F(SettingsWindowTest, TabCaptionsLightUpUnderThePointer) {
    Create();
    Show();
    const toolkit::Label& other = window->TabCaption(Page::OtherOptions);
    const toolkit::Label& forced = window->TabCaption(Page::ForcedActions);
    platform.PointerMove(Id(), other.Left() + 5, other.Top() + 5);
    EXPECT_EQ(other.Font.Color, SettingsWindow::SelectedTabColor);
    platform.PointerMove(Id(), forced.Left() + 5, forced.Top() + 5);
    EXPECT_EQ(other.Font.Color, SettingsWindow::NormalTabColor);
    platform.PointerMove(Id(), 300, 300); // the page's surface
    // The pointer has left this tab too, yet it keeps the bright colour because its page is the
    // one on view. Leaving a tab restores the colour it has by selection, not simply the normal
    // one.
    EXPECT_EQ(forced.Font.Color, SettingsWindow::SelectedTabColor);
}

TEST_F(SettingsWindowTest, PointerAnywhereOverTheWindowHoldsTheToolbarCountdown) {
    // Set before the window is created, so the countdown may run during the test. Without this
    // option the pointer would be noted but nothing would count.
    session.Options.AutoHide = true;
    Create();
    Show();
    const SwitchPicture& picture = Switch(&Settings::ForceStandBy).Picture;
    const toolkit::Label& caption = Switch(&Settings::ForceStandBy).Caption;
    const toolkit::Point places[] = {
        {30, 300},                                             // the page
        {10, 10},                                              // the title band
        {10, 45},                                              // the tab band
        {picture.Left() + 2, picture.Top() + 2},               // a switch
        {caption.Left() + 2, caption.Top() + 2},               // its caption
        {window->TabCaption(Page::ActivePlan).Left() + 2, 45}, // a tab
    };
    const AutoHide& countdown = session.AutoHide;
    for (const toolkit::Point& at : places) {
        SCOPED_TRACE(testing::Message() << at.X << ", " << at.Y);
        // A tick is 100 ms and a full countdown is 30 ticks, so 2600 ms leave 4. Reading 30 after
        // the pointer has moved in shows that entering put the countdown back to full. The leave
        // at the end of the round lets the next place start with the pointer outside.
        platform.Advance(2600); // the pointer away: 26 ticks gone, once it runs
        platform.PointerMove(Id(), at.X, at.Y);
        EXPECT_TRUE(countdown.PointerInside());
        EXPECT_TRUE(countdown.Running());
        EXPECT_EQ(countdown.Remaining(), 30);
        platform.PointerLeave(Id());
        EXPECT_FALSE(countdown.PointerInside());
    }

    // A field, a child window of its own.
    platform.Advance(2600);
    ASSERT_EQ(countdown.Remaining(), 4);
    // A field gets its own enter and leave events, which don't pass through the settings window's.
    // They have to reach the countdown all the same, or it would run out while the user is at a
    // field.
    platform.PointerOverChild(StandByWakeField().Handle());
    EXPECT_TRUE(countdown.PointerInside());
    EXPECT_EQ(countdown.Remaining(), 30);
    platform.PointerLeaveChild(StandByWakeField().Handle());
    EXPECT_FALSE(countdown.PointerInside());
}

TEST_F(SettingsWindowTest, AnOpenSchemeListHoldsTheCountdownUntilItCloses) {
    session.Options.AutoHide = true;
    Create();
    Show();
    window->ChoosePage(Page::ActivePlan);
    const AutoHide& countdown = session.AutoHide;
    const WindowId list = Plans().SchemeList().Handle();
    platform.PointerOverChild(list);
    platform.OpenList(list);
    platform.PointerLeaveChild(list); // onto the open list, outside the window
    // 5000 ms are 50 ticks, more than the 30 of a whole countdown, so a full count here means that
    // it was held and not just slowed.
    platform.Advance(5000);
    EXPECT_TRUE(countdown.Running());
    EXPECT_EQ(countdown.Remaining(), 30);

    platform.CloseList(list);
    // 2900 ms are 29 ticks and leave 1, so counting starts from full when the list closes, and the
    // pointer's earlier leave then counts.
    platform.Advance(2900);
    EXPECT_EQ(countdown.Remaining(), 1);
}

TEST_F(SettingsWindowTest, WithoutAutoHideThePointerLeavesTheCountdownAlone) {
    session.Options.AutoHide = false;
    Create();
    Show();
    platform.PointerMove(Id(), 300, 300);
    platform.PointerMove(Id(), 10, 10);
    platform.PointerOverChild(StandByWakeField().Handle());
    // The pointer's place is kept up to date even with the option off; what must not happen is
    // that the countdown starts.
    EXPECT_TRUE(session.AutoHide.PointerInside());
    EXPECT_FALSE(session.AutoHide.Running());
}

TEST_F(SettingsWindowTest, EachSwitchTogglesItsOwnOptionByPictureAndCaptionWithAnyButton) {
    Create();
    Show();
    const std::vector<bool Settings::*> options = {
        &Settings::ForceStandBy,      &Settings::WakeFromStandBy, &Settings::ForceHibernate,
        &Settings::WakeFromHibernate, &Settings::ForceLogOff,     &Settings::ForceRestart,
        &Settings::ForceShutDown,     &Settings::OpacityEnabled,  &Settings::AutoRun,
        &Settings::AutoHide,          &Settings::ShowHints,       &Settings::ShowTrayIcon};
    for (bool Settings::*option : options) {
        const OptionSwitch& toggled = Switch(option);
        SCOPED_TRACE(
            std::string(toggled.Caption.Caption().begin(), toggled.Caption.Caption().end()));
        // The switch has to be on view before it can be pressed, since a press is delivered by
        // position.
        window->SelectPage(PageOf(option));
        // The whole settings are copied and compared, so a switch that also changed some other
        // option fails here. The picture is pressed with the right button and the caption with the
        // middle one; the second press undoes the first, and the next option starts from the same
        // settings.
        const Settings before = session.Options;
        Press(toggled.Picture, MouseButton::Right);
        Settings expected = before;
        expected.*option = !(before.*option);
        EXPECT_EQ(session.Options, expected);
        EXPECT_EQ(toggled.Picture.On(), expected.*option);
        Press(toggled.Caption, MouseButton::Middle);
        EXPECT_EQ(session.Options, before);
        EXPECT_EQ(toggled.Picture.On(), before.*option);
    }
    EXPECT_EQ(files.Writes, 0); // nothing is written before the window hides
}

// Every press toggles, the second of a double click too; a tab is chosen by the
// first click alone.
TEST_F(SettingsWindowTest, ADoubleClickTogglesASwitchTwiceAndChoosesATabOnce) {
    Create();
    Show();
    const OptionSwitch& standBy = Switch(&Settings::ForceStandBy);
    const int x = standBy.Picture.Left() + 3;
    const int y = standBy.Picture.Top() + 3;
    // Stand By starts switched off and two presses bring it back to off, so the round for the
    // right button begins just as the one for the left did.
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        platform.ButtonDown(Id(), button, x, y);
        platform.ButtonUp(Id(), button, x, y);
        EXPECT_TRUE(session.Options.ForceStandBy);
        // The second press of a double click arrives with the Double flag in place of an ordinary
        // press. A switch that ignored the flagged press would stay on.
        platform.ButtonDown(Id(), button, x, y, ShiftState::Double);
        platform.ButtonUp(Id(), button, x, y);
        EXPECT_FALSE(session.Options.ForceStandBy);
        EXPECT_FALSE(standBy.Picture.On());
    }

    const toolkit::Label& tab = window->TabCaption(Page::OtherOptions);
    platform.ButtonDown(Id(), MouseButton::Left, tab.Left() + 5, tab.Top() + 5);
    platform.ButtonUp(Id(), MouseButton::Left, tab.Left() + 5, tab.Top() + 5);
    window->SelectPage(Page::ForcedActions); // a second click would bring the tab's page back
    platform.ButtonDown(Id(), MouseButton::Left, tab.Left() + 5, tab.Top() + 5, ShiftState::Double);
    platform.ButtonUp(Id(), MouseButton::Left, tab.Left() + 5, tab.Top() + 5);
    // SelectPage puts a page on view without changing CurrentPage, so the two differ here:
    // CurrentPage still has the tab's page from the first click, while the stand by switch is
    // visible again. Had the second press chosen the tab, the switch would be hidden.
    EXPECT_EQ(window->CurrentPage, Page::OtherOptions);
    EXPECT_TRUE(standBy.Picture.Visible());
}

TEST_F(SettingsWindowTest, TheTabsShowTheHandCursorAndNothingElseDoes) {
    Create();
    Show();
    for (Page page : {Page::ForcedActions, Page::OtherOptions, Page::ActivePlan}) {
        const toolkit::Label& tab = window->TabCaption(page);
        EXPECT_EQ(platform.CursorAt(Id(), tab.Left() + 2, tab.Top() + 2), toolkit::Cursor::Hand);
    }
    const SwitchPicture& picture = Switch(&Settings::ForceStandBy).Picture;
    EXPECT_EQ(platform.CursorAt(Id(), picture.Left() + 2, picture.Top() + 2),
              toolkit::Cursor::Arrow);
    EXPECT_EQ(platform.CursorAt(Id(), 30, 300), toolkit::Cursor::Arrow); // the page
    EXPECT_EQ(platform.CursorAt(Id(), 10, 10), toolkit::Cursor::Arrow);  // the title band
}

TEST_F(SettingsWindowTest, FilledFromTheSettingsAtCreation) {
    // Stand by is allowed and hibernation is not, so the two wake-up fields have to differ in
    // whether they are enabled.
    Create({true, false});
    Show();
    EXPECT_FALSE(Switch(&Settings::ForceLogOff).Picture.On());
    EXPECT_FALSE(Switch(&Settings::WakeFromHibernate).Picture.On());
    EXPECT_TRUE(Switch(&Settings::AutoRun).Picture.On());
    EXPECT_TRUE(Switch(&Settings::ShowTrayIcon).Picture.On());
    EXPECT_EQ(OpacityField().Text(), L"90");
    EXPECT_EQ(session.Draft.StandByWakeText, L"00:00");
    EXPECT_TRUE(StandByWakeField().Enabled());
    EXPECT_FALSE(HibernateWakeField().Enabled()); // hibernation not allowed
    // 90 percent of 255 is 229.5, which is cut to 229.
    EXPECT_EQ(platform.Window(Id()).AlphaBlendValue, 229);
}

TEST_F(SettingsWindowTest, StoredDelaysShowAsHoursAndMinutesEvenInADisabledField) {
    // The delays are in seconds and the fields have no place for them: 5400 is 1 hour 30 and shows
    // as 01:30, while 59 is less than a minute and shows as 00:00. The draft is made again by hand
    // because changing the options alone doesn't change its texts.
    session.Options.StandByWakeDelay = 5400;
    session.Options.HibernateWakeDelay = 59;
    session.Draft = SettingsDraft::Of(session.Options, L':'); // as loaded from the file
    Create({false, false});
    EXPECT_EQ(StandByWakeField().Text(), L"01:30");
    EXPECT_EQ(session.Draft.StandByWakeText, L"01:30");
    EXPECT_EQ(session.Draft.HibernateWakeText, L"00:00");
    EXPECT_FALSE(StandByWakeField().Enabled());
}

// A page's system fields are made when the page is first on view: until then a
// hide stores the settings as they were, and once shown they stand at the scale
// and in the places of that moment, with the settings' texts.
TEST_F(SettingsWindowTest, APageFirstShownLateHasItsFieldsAsIfMadeAtOnce) {
    session.Options.OpacityPercent = 45;
    session.Options.StandByWakeDelay = 5400;
    session.Draft = SettingsDraft::Of(session.Options, L':'); // as loaded from the file
    const Settings loaded = session.Options;
    Create();
    Show(); // Forced Actions
    // A handle of 0 means that the system's field has not been made yet. The hide below then has
    // no opacity field to read, and the 45 percent must come through to the file unchanged.
    EXPECT_EQ(OpacityField().Handle(), 0u);
    window->Hide();
    Settle();
    const auto bytes = EncodeSettings(loaded);
    EXPECT_EQ(files.Files[File], std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

    Show();
    // The scale changes while the opacity field still doesn't exist. The field has to be made for
    // 144 DPI later, with a font of 23 where the default scale has 15.
    platform.ChangeDpi(Id(), 144, {window->Left(), window->Top(), 857, 645});
    window->ChoosePage(Page::OtherOptions);
    const auto& field = platform.Child(OpacityField().Handle());
    EXPECT_EQ(field.Text, L"45");
    EXPECT_EQ(field.Params.Font.Height, 23);
    EXPECT_EQ(field.Params.Bounds, (toolkit::Bounds{474, 176, 83, 33}));
    EXPECT_TRUE(field.Params.Visible);
    // This field was made at the old scale when its page was first shown, so it checks the other
    // path: an existing field gets its font changed.
    EXPECT_EQ(platform.Child(StandByWakeField().Handle()).Params.Font.Height, 23);
}

TEST_F(SettingsWindowTest, NoFieldHasTheFocusWhenTheWindowOpens) {
    Create();
    Show();
    window->ChoosePage(Page::OtherOptions);
    platform.ClickChild(OpacityField().Handle());
    ASSERT_EQ(platform.FocusedWindow(), OpacityField().Handle());
    window->Hide();
    Settle();
    Show();
    // The focus belongs to the window itself after the second show, although the opacity field had
    // it when the window was hidden.
    EXPECT_EQ(platform.FocusedWindow(), Id());
}

TEST_F(SettingsWindowTest, MaskedFieldTakesDigitsIntoItsPositions) {
    Create();
    Show();
    toolkit::MaskEdit& field = StandByWakeField();
    EXPECT_EQ(field.Text(), L"00:00");
    Type(field, L"7");
    EXPECT_EQ(field.Text(), L"70:00"); // typing overwrites
    // Emptying a masked field blanks its digit positions and leaves the separator where it is.
    field.SetText(L"");
    EXPECT_EQ(field.Text(), L"  :  ");
    // The 0 and 1 fill the hours, the x is refused with a beep, and the 3 steps over the separator
    // into the first minute position. One position is still blank, which shows as a space.
    Type(field, L"01x3");
    EXPECT_EQ(field.Text(), L"01:3 "); // the separator is stepped over
    EXPECT_EQ(platform.Beeps(), 1);    // the letter
    platform.TypeText(L"0");
    EXPECT_EQ(field.Text(), L"01:30");
    platform.TypeText(L"9"); // no position left
    EXPECT_EQ(field.Text(), L"01:30");
    EXPECT_EQ(platform.Beeps(), 2);
    // From the end of 01:30 the three backspaces blank the 0, the 3 and, past the separator, the
    // 1. The caret then stands on the second hour position, so 1:45 completes the text to 01:45
    // without another beep.
    platform.TypeText(L"\b\b\b"); // backspace steps back over the separator
    EXPECT_EQ(field.Text(), L"0 :  ");
    platform.TypeText(L"1:45"); // a typed separator where one is due is taken
    EXPECT_EQ(field.Text(), L"01:45");
    EXPECT_EQ(platform.Beeps(), 2);
}

TEST_F(SettingsWindowTest, LeavingAMaskedFieldWithAnEmptyPositionIsRefusedUntilEscape) {
    Create();
    Show();
    toolkit::MaskEdit& field = StandByWakeField();
    Type(field, L"2");
    EXPECT_EQ(field.Text(), L"20:00");
    // After the 2 the caret is on the second hour digit. Delete blanks that position and doesn't
    // pull the following characters forward, so the text keeps its length.
    platform.PressKey(Key::Delete);
    EXPECT_EQ(field.Text(), L"2 :00");

    // The click tries to move the focus to the other field. The refusal shows one error box, beeps
    // once and brings the focus back.
    platform.ClickChild(HibernateWakeField().Handle());
    ASSERT_EQ(platform.ErrorBoxes().size(), 1u);
    EXPECT_EQ(platform.ErrorBoxes()[0].Text,
              L"Invalid input value.  Use escape key to abandon changes");
    EXPECT_EQ(platform.Beeps(), 1);
    EXPECT_EQ(platform.FocusedWindow(), field.Handle());
    // The draft follows the field as it is typed in, incomplete text included, and doesn't wait
    // for the field to be left.
    EXPECT_EQ(session.Draft.StandByWakeText, L"2 :00"); // what the commands would read

    platform.PressKey(Key::Escape);
    // Escape brings back the text from before the edit. The field is whole again, so the same
    // click as before now goes through and no second box appears.
    EXPECT_EQ(field.Text(), L"00:00");
    EXPECT_TRUE(window->Visible()); // Escape went to the field, not the window
    platform.ClickChild(HibernateWakeField().Handle());
    EXPECT_EQ(platform.FocusedWindow(), HibernateWakeField().Handle());
    EXPECT_EQ(platform.ErrorBoxes().size(), 1u);
}

// The check of an emptied digit position runs as the focus moves on within the
// window; a page may not be turned away from a field that refuses, however
// asked, so no key ever goes to a field out of sight. Once the field is whole
// the page turns.
TEST_F(SettingsWindowTest, AFieldThatRefusesToBeLeftKeepsItsPageOnView) {
    Create();
    Show();
    toolkit::MaskEdit& field = HibernateWakeField();
    Type(field, L"2");
    platform.PressKey(Key::Delete);
    ASSERT_EQ(field.Text(), L"2 :00");
    // The ways out cover the mouse, the keyboard and a screen reader, both to another page and to
    // another stop on the same page. They are tried on the same field in turn, which works because
    // a refused attempt leaves everything as it was.
    const struct {
        const char* How;
        std::function<void()> Leave;
    } leaves[] = {
        {"tab", [&] { Press(window->TabCaption(Page::OtherOptions)); }},
        {"Ctrl+Tab", [&] { platform.PressKey(Key::Tab, ShiftState::Ctrl); }},
        {"Ctrl+PageUp", [&] { platform.PressKey(Key::PageUp, ShiftState::Ctrl); }},
        {"screen reader", [&] { platform.DoDefaultAction(Id(), 2); }},
        {"Tab to a switch", [&] { platform.PressKey(Key::Tab); }},
        {"click in the other field", [&] { platform.ClickChild(StandByWakeField().Handle()); }},
    };
    std::size_t boxes = 0;
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.How);
        leave.Leave();
        // One attempt must give exactly one box and one beep. A second check on the way, for
        // instance once for the focus and once for the page, would push the counts ahead of boxes.
        EXPECT_EQ(platform.ErrorBoxes().size(), ++boxes);
        EXPECT_EQ(platform.Beeps(), int(boxes));
        EXPECT_EQ(window->CurrentPage, Page::ForcedActions);
        EXPECT_TRUE(field.Visible());
        EXPECT_EQ(platform.FocusedWindow(), field.Handle());
        for (const FocusStop& stop : window->ForcedActions().FocusStops()) {
            // A stop is either a switch picture or a field, so Picture can be null and is tested
            // before it is used.
            EXPECT_FALSE(stop.Picture && stop.Picture->Focused());
        }
    }
    // The caret is still on the blank position after all the refusals, so the 7 lands there and
    // makes the field whole. Ctrl+Tab, refused above, is then accepted.
    platform.TypeText(L"7"); // typed where the user sees it
    EXPECT_EQ(field.Text(), L"27:00");
    platform.PressKey(Key::Tab, ShiftState::Ctrl);
    EXPECT_EQ(window->CurrentPage, Page::OtherOptions);
    EXPECT_EQ(platform.FocusedWindow(), Id());
    EXPECT_EQ(platform.ErrorBoxes().size(), boxes);
    window->Hide();
    // 27 hours are stored as 97200 seconds: the hours are not held to the 24 of a clock, since the
    // field holds a delay.
    EXPECT_EQ(session.Options.HibernateWakeDelay, 27 * 3600);
}

// Under a locale whose time separator is "." the fields show it, take it as
// typed and read either.
TEST_F(SettingsWindowTest, WakeUpFieldsShowTheSystemsTimeSeparator) {
    // The separator has to be set before the draft is made, because the draft's texts are built
    // with it. The window then shows those texts.
    fakes.Version.Separator = L'.';
    session.Options.StandByWakeDelay = 5400;
    session.Draft = SettingsDraft::Of(session.Options, session.TimeSeparator()); // as loaded
    EXPECT_EQ(session.Draft.StandByWakeText, L"01.30");
    Create();
    Show();
    EXPECT_EQ(StandByWakeField().Text(), L"01.30");
    EXPECT_EQ(HibernateWakeField().Text(), L"00.00");
    Type(HibernateWakeField(), L"02.45"); // the separator typed where it stands is taken
    EXPECT_EQ(HibernateWakeField().Text(), L"02.45");
    EXPECT_EQ(platform.Beeps(), 0);
    window->Hide();
    EXPECT_EQ(session.Options.StandByWakeDelay, 5400);
    // 02.45 is read as hours and minutes, 7200 + 2700 = 9900 seconds, just as it would be with a
    // colon.
    EXPECT_EQ(session.Options.HibernateWakeDelay, 2 * 3600 + 45 * 60);
}

TEST_F(SettingsWindowTest, OpacityFieldIsStoredWithinOneToAHundred) {
    struct Case {
        std::wstring Typed;
        std::wstring Shown;
        int Percent;
        bool Blend;
        int Alpha;
        bool Pasted = false;
    };
    // Values are held to 1 to 100 and the alpha is percent * 255 / 100 cut to a whole number: 1
    // gives 2, 45 gives 114, 50 gives 127. At 100 blending is switched off. Text that is no number
    // gives 90, whatever the case before it stored: the empty text follows a stored 1 and the
    // pasted 4x5 follows a stored 50. The three-character limit cuts a pasted -1000 to -10, which
    // then becomes 1.
    const Case cases[] = {
        {L"150", L"150", 100, false, 255},
        {L"0", L"0", 1, true, 2},
        {L"", L"", 90, true, 229},
        {L"4x5", L"45", 45, true, 114},     // digits only
        {L"1234", L"123", 100, false, 255}, // three at most
        // A paste brings in more than digits: a sign is read, anything else is not a number.
        {L"-5", L"-5", 1, true, 2, true},
        {L"+50", L"+50", 50, true, 127, true},
        {L"4x5", L"4x5", 90, true, 229, true},
        {L"-1000", L"-10", 1, true, 2, true},
    };
    // One window serves the whole table, so its opacity carries over from case to case, and the
    // field is emptied before the new text goes in.
    Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.Typed.begin(), c.Typed.end()));
        Show();
        window->SelectPage(Page::OtherOptions);
        OpacityField().SetText(L"");
        if (c.Pasted) {
            platform.ClickChild(OpacityField().Handle());
            platform.PasteText(c.Typed);
        } else {
            Type(OpacityField(), c.Typed);
        }
        EXPECT_EQ(OpacityField().Text(), c.Shown);
        window->Hide();
        Settle();
        EXPECT_EQ(session.Options.OpacityPercent, c.Percent);
        EXPECT_TRUE(platform.ErrorBoxes().empty());
        // The toolbar's form is changed by the fixture's handler and the settings window by its
        // own code; both have to end with the same values.
        for (WindowId id : {toolbar->Handle(), Id()}) {
            SCOPED_TRACE(id == Id() ? "settings" : "toolbar");
            EXPECT_EQ(platform.Window(id).AlphaBlend, c.Blend);
            EXPECT_EQ(platform.Window(id).AlphaBlendValue, c.Alpha);
        }
    }
}

TEST_F(SettingsWindowTest, OpacitySwitchedOffLeavesBothWindowsOpaqueAndStoresThePercent) {
    session.Options.OpacityEnabled = false;
    Create();
    Show();
    window->SelectPage(Page::OtherOptions);
    OpacityField().SetText(L"");
    Type(OpacityField(), L"50");
    window->Hide();
    Settle();
    // The percent is stored although the switch is off, so it is there when the switch is turned
    // on again. Only the blending follows the switch.
    EXPECT_EQ(session.Options.OpacityPercent, 50);
    EXPECT_FALSE(platform.Window(toolbar->Handle()).AlphaBlend);
    EXPECT_FALSE(platform.Window(Id()).AlphaBlend);
}

TEST_F(SettingsWindowTest, HideStoresThenAppliesInOrder) {
    Create();
    Show();
    Press(Switch(&Settings::ForceLogOff).Picture);
    // The digits are enough: the caret steps over the separator, and 0130 becomes 01:30, or 5400
    // seconds.
    Type(StandByWakeField(), L"0130");
    window->SelectPage(Page::ActivePlan);
    platform.PickItem(Plans().SchemeList().Handle(), 0);
    Settle();

    // The file first, with the fields read, then the countdown and the shortcut.
    session.OpacityApplied.insert(session.OpacityApplied.begin(), [&](Opacity) {
        // Placed in front of the fixture's handler, this runs when the opacity is about to be
        // applied. The steps that come before must be finished by then, and comparing the file
        // with the options encoded now proves that the fields were read before the write.
        const auto bytes = EncodeSettings(session.Options);
        EXPECT_EQ(files.Files[File], std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_EQ(session.Options.StandByWakeDelay, 5400);
        EXPECT_TRUE(session.Options.ForceLogOff);
        EXPECT_TRUE(session.AutoHide.Running());
        EXPECT_EQ(fakes.Links.Saves, 1);
    });
    // Both opacities before the tray icon, the scheme after.
    session.TrayIconApplied.insert(session.TrayIconApplied.begin(), [&](bool) {
        // By the time the tray icon is applied both windows have their alpha, 229 for the default
        // 90 percent, and no activating command has been sent.
        EXPECT_EQ(platform.Window(toolbar->Handle()).AlphaBlendValue, 229);
        EXPECT_EQ(platform.Window(Id()).AlphaBlendValue, 229);
        EXPECT_TRUE(SetActiveCommands().empty());
    });
    window->Hide();
    Settle();
    // With auto hide on, no docking is asked for, so the log has two entries.
    EXPECT_EQ(log, (std::vector<std::string>{"opacity", "tray on"}));
    EXPECT_EQ(SetActiveCommands(),
              std::vector<std::wstring>{L"powercfg.exe /SETACTIVE " + HighPerformance});
    EXPECT_EQ(files.Writes, 1);
    // The observers expect a running countdown and no activated scheme. Neither holds in the
    // second hide, so they are taken out first.
    session.OpacityApplied.erase(session.OpacityApplied.begin());
    session.TrayIconApplied.erase(session.TrayIconApplied.begin());

    log.clear();
    Show();
    // The window opens on Forced Actions, so this press doesn't reach the auto hide switch. The
    // press after SelectPage does, and a single toggle takes the option from on to off.
    Press(Switch(&Settings::AutoHide).Picture, MouseButton::Left);
    window->SelectPage(Page::OtherOptions);
    Press(Switch(&Settings::AutoHide).Picture);
    Press(Switch(&Settings::AutoRun).Picture);
    Press(Switch(&Settings::ShowTrayIcon).Picture);
    window->Hide();
    Settle();
    // With auto hide now off the toolbar is asked to dock, and that comes before the opacity and
    // the tray icon.
    EXPECT_EQ(log, (std::vector<std::string>{"dock", "opacity", "tray off"}));
    EXPECT_FALSE(session.AutoHide.Running());
    EXPECT_EQ(fakes.Links.Saves, 1); // removed, not made again
}

TEST_F(SettingsWindowTest, UnwritableSettingsFileStopsTheHideBeforeAnythingIsApplied) {
    Create();
    Show();
    Press(Switch(&Settings::ForceRestart).Picture);
    window->SelectPage(Page::ActivePlan);
    platform.PickItem(Plans().SchemeList().Handle(), 2);
    Settle();
    // The option and the picked scheme are both waiting when the write fails, so the empty log and
    // the missing command show that the failure stopped the later steps, not that there was
    // nothing to do.
    files.FailWrites = true;
    window->Hide();
    Settle();
    // A plain hide takes the window off the screen even when the settings can't be stored; the
    // user learns of it from the error box.
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(platform.ErrorBoxes().size(), 1u);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(SetActiveCommands().empty());
    EXPECT_EQ(fakes.Links.Saves, 0);
    EXPECT_TRUE(session.Options.ForceRestart); // kept in memory

    // From a close request the window stays.
    Show();
    // A close request stores before it hides, so the failed write keeps the window open and the
    // changes stay in front of the user. One more error box appears, not two.
    platform.RequestClose(Id());
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(platform.ErrorBoxes().size(), 2u);
    EXPECT_TRUE(log.empty());
}

TEST_F(SettingsWindowTest, ShortcutFailureStopsTheHideAfterTheFileWasWritten) {
    Create();
    Show();
    window->SelectPage(Page::OtherOptions);
    OpacityField().SetText(L"");
    Type(OpacityField(), L"50");
    // The file and the countdown come before the shortcut, the opacity and the tray icon after it.
    // The failure here therefore splits the hide in two: the new percent is stored, but the
    // windows still have the old alpha of 229 instead of the 127 that 50 percent would give.
    fakes.Links.FailCreation = true;
    window->Hide();
    Settle();
    EXPECT_EQ(files.Writes, 1);
    EXPECT_TRUE(session.AutoHide.Running()); // the countdown came before the shortcut
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(platform.ErrorBoxes().size(), 1u);
    EXPECT_EQ(platform.ErrorBoxes()[0].Text, L"The shell link object cannot be created.");
    EXPECT_EQ(platform.Window(Id()).AlphaBlendValue, 229); // opacity not applied
    EXPECT_EQ(session.Options.OpacityPercent, 50);

    // After a close request's own store has succeeded, the window hides as asked.
    log.clear();
    Show();
    platform.RequestClose(Id());
    EXPECT_FALSE(window->Visible());
    // One write comes from the first hide and two from the close request, which stores once for
    // itself and once more as the window hides. The shortcut still fails in that last hide, so
    // nothing is applied.
    EXPECT_EQ(files.Writes, 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(SettingsWindowTest, CloseRequestStoresThenHidesWritingTwice) {
    Create();
    Show();
    platform.RequestClose(Id());
    EXPECT_FALSE(window->Visible());
    // The request writes once before it hides and the hide writes again. Applying belongs to the
    // hide alone, so the shortcut is saved once and the log has one round of entries.
    EXPECT_EQ(files.Writes, 2);
    EXPECT_EQ(fakes.Links.Saves, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"opacity", "tray on"}));
}

// The toolbar asks for it when the session ends with the window open: the whole
// commit of a hide, with the window left as it is and no error box.
TEST_F(SettingsWindowTest, SessionEndCommitsWhatTheOpenWindowHoldsAsAHideWould) {
    Create();
    Show();
    Settle();
    Press(Switch(&Settings::ForceLogOff).Picture);
    Type(StandByWakeField(), L"0130");
    window->SelectPage(Page::ActivePlan);
    // No Settle follows the pick, so the commit comes before the results of the pick have been
    // handed back. The scheme has to be activated all the same, and just once.
    platform.PickItem(Plans().SchemeList().Handle(), 0);
    log.clear();
    window->CommitOnSessionEnd();
    Settle(); // whatever the page's worker was given has run
    const auto bytes = EncodeSettings(session.Options);
    EXPECT_EQ(files.Files[File], std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_TRUE(session.Options.ForceLogOff);
    EXPECT_EQ(session.Options.StandByWakeDelay, 5400);
    // The session's end may still be called off, so the commit must leave the window open and
    // usable.
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(log, (std::vector<std::string>{"opacity", "tray on"}));
    EXPECT_EQ(fakes.Links.Saves, 1);
    EXPECT_EQ(SetActiveCommands().size(), 1u);

    // A file that cannot be written then is given up without a word.
    files.FailWrites = true;
    window->CommitOnSessionEnd();
    EXPECT_TRUE(platform.ErrorBoxes().empty());
}

TEST_F(SettingsWindowTest, ActivePlanPageShowsThePickAndActivatesOnlyAnotherScheme) {
    // The constructor provides an answer for the Balanced query alone. Picking the other scheme
    // here asks for its values too, so its answer is added before the window exists.
    fakes.Console.Outputs[L"powercfg.exe /query " + HighPerformance] =
        plans_test::Fixture("vista-query.txt");
    Create();
    Show();
    toolkit::ComboBox& list = Plans().SchemeList();
    ASSERT_EQ(list.ItemCount(), 3);
    EXPECT_EQ(list.Item(0), L"High performance");
    // The active scheme is selected at first, not the first of the list. Its values are shown for
    // AC until the DC switch is pressed, hence 20 minutes here and 10 further down.
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(Plans().ValueLabel(ValueRow::TurnOffHardDisk).Caption(), L"After 20 mins");
    EXPECT_TRUE(Plans().AcSwitch().On());

    // Filled while its page was out of view, the system's list gets it all on show.
    window->SelectPage(Page::ActivePlan);
    // ItemCount above reads the program's own list; this reads what the platform's child window
    // has. The two can differ while the page has not been shown, so both are checked.
    EXPECT_EQ(platform.Child(list.Handle()).Items.size(), 3u);
    EXPECT_EQ(platform.Child(list.Handle()).ItemIndex, 1);
    Press(Plans().DcSwitch());
    EXPECT_EQ(Plans().ValueLabel(ValueRow::TurnOffHardDisk).Caption(), L"After 10 mins");
    EXPECT_FALSE(Plans().AcSwitch().On());
    EXPECT_TRUE(Plans().DcSwitch().On());

    // The number of commands so far is the index of the next one, which must be the query for the
    // picked scheme.
    const std::size_t before = fakes.Console.Commands.size();
    platform.PickItem(list.Handle(), 0);
    Settle();
    EXPECT_EQ(fakes.Console.CommandTexts().at(before), L"powercfg.exe /query " + HighPerformance);
    // The pick went away and came back, so the scheme in the list is the active one again and the
    // hide has nothing to activate. What counts is the final choice, not that the list was used.
    platform.PickItem(list.Handle(), 1); // back to the active one
    Settle();
    window->Hide();
    Settle();
    EXPECT_TRUE(SetActiveCommands().empty());

    Show();
    EXPECT_FALSE(Plans().AcSwitch().On()); // DC kept across shows
    window->Hide();
    Settle();
    EXPECT_TRUE(SetActiveCommands().empty());
}

TEST_F(SettingsWindowTest, ThePlanPageFillsAfterTheShowAndAlsoWhenHiddenMeanwhile) {
    Create();
    // Calls the window's own Show, without the fixture's Settle, so that the hide comes before any
    // result has been handed back. The results must still reach the hidden window and fill its
    // page.
    window->Show(); // the window is up before any scheme is read
    EXPECT_TRUE(window->Visible());
    window->Hide();
    Settle();
    EXPECT_EQ(Plans().SchemeList().ItemCount(), 3);
    EXPECT_EQ(Plans().ValueLabel(ValueRow::TurnOffHardDisk).Caption(), L"After 20 mins");
    EXPECT_EQ(Plans().Presenter().ActiveSchemeName(), L"Balanced");
}

TEST_F(SettingsWindowTest, KeyboardMovesThroughThePageAndSpaceTogglesASwitch) {
    Create();
    Show();
    const SwitchPicture& standBy = Switch(&Settings::ForceStandBy).Picture;
    const SwitchPicture& wakeUp = Switch(&Settings::WakeFromStandBy).Picture;
    // The window itself has the focus after opening, so the first Tab goes to the first switch. A
    // switch has no system window: when one is focused the platform still names the settings
    // window, and the picture's Focused tells which switch it is. A field has the system's focus
    // itself.
    platform.PressKey(Key::Tab);
    EXPECT_TRUE(standBy.Focused());
    platform.PressKey(Key::Space);
    EXPECT_TRUE(session.Options.ForceStandBy);
    platform.PressKey(Key::Tab);
    EXPECT_FALSE(standBy.Focused());
    EXPECT_TRUE(wakeUp.Focused());
    platform.PressKey(Key::Tab);
    EXPECT_EQ(platform.FocusedWindow(), StandByWakeField().Handle());
    EXPECT_FALSE(wakeUp.Focused());
    platform.PressKey(Key::Tab, ShiftState::Shift);
    EXPECT_TRUE(wakeUp.Focused());
    EXPECT_EQ(platform.FocusedWindow(), Id());

    // Backwards from the first stop wraps round to the last.
    platform.PressKey(Key::Tab, ShiftState::Shift);
    // The first Shift+Tab goes from Wake Up back to Stand By, and this second one passes the start
    // and lands on Shut Down.
    platform.PressKey(Key::Tab, ShiftState::Shift);
    EXPECT_TRUE(Switch(&Settings::ForceShutDown).Picture.Focused());

    platform.PressKey(Key::Escape); // nothing changed in a field: Escape hides
    EXPECT_FALSE(window->Visible());
    // Escape hides directly and writes once, unlike a close request, which writes twice.
    EXPECT_EQ(files.Writes, 1);
}

TEST_F(SettingsWindowTest, TheFieldsOfActionsTheSystemRefusesAreLeftOutOfTheKeyboardRound) {
    Create({false, false});
    Show();
    // The page has seven switches and two fields. Nine Tabs would be a full round with the fields
    // taking part, so a field that was still a stop would take the focus away from the window at
    // some point.
    for (int i = 0; i < 9; ++i) {
        platform.PressKey(Key::Tab);
        EXPECT_EQ(platform.FocusedWindow(), Id());
    }
}

TEST_F(SettingsWindowTest, CtrlTabAndCtrlPageKeysTurnThePagesRound) {
    Create();
    Show();
    struct Turn {
        Key Pressed;
        ShiftState Shift;
        Page Then;
    };
    const ShiftState ctrl = ShiftState::Ctrl;
    // The turns follow on from each other, starting at Forced Actions, and both directions wrap
    // round at the ends. Page Up without Ctrl must leave the page as it is, so the same page is
    // expected twice in a row.
    const Turn turns[] = {
        {Key::Tab, ctrl, Page::OtherOptions},
        {Key::Tab, ctrl, Page::ActivePlan},
        {Key::Tab, ctrl, Page::ForcedActions},
        {Key::Tab, ctrl | ShiftState::Shift, Page::ActivePlan},
        {Key::PageDown, ctrl, Page::ForcedActions},
        {Key::PageUp, ctrl, Page::ActivePlan},
        {Key::PageUp, ShiftState::None, Page::ActivePlan},
        {Key::PageUp, ctrl, Page::OtherOptions},
    };
    for (const Turn& turn : turns) {
        platform.PressKey(turn.Pressed, turn.Shift);
        EXPECT_EQ(window->CurrentPage, turn.Then)
            << int(turn.Pressed) << " shift " << unsigned(turn.Shift);
        EXPECT_EQ(window->TabCaption(turn.Then).Font.Color, SettingsWindow::SelectedTabColor);
    }

    // From a field too; the field, gone from view, keeps no focus.
    Type(OpacityField(), L"5");
    // The opacity field holds a whole text and lets itself be left, so the page turns and the
    // focus goes back to the window. The 5 went in before the old 90.
    platform.PressKey(Key::PageDown, ctrl);
    EXPECT_EQ(window->CurrentPage, Page::ActivePlan);
    EXPECT_EQ(platform.FocusedWindow(), Id());
    EXPECT_EQ(OpacityField().Text(), L"590");
}

TEST_F(SettingsWindowTest, ScreenReadersSeeTheTabsAndEverySwitch) {
    Create();
    Show();
    // Reads the list afresh at each call, so states looked up after a key or an action are the
    // current ones. Elements copied into constants keep the state of the moment they were read.
    const auto elements = [&] { return platform.AccessibleElements(Id()); };
    // The two switches captioned "Wake Up" are told apart by their rows; the
    // plan's values are read with their rows' captions.
    const std::vector<std::wstring> names = {L"Forced Actions",
                                             L"Other Options",
                                             L"Active Plan",
                                             L"Stand By",
                                             L"Stand By: Wake Up",
                                             L"Hibernate",
                                             L"Hibernate: Wake Up",
                                             L"Log Off",
                                             L"Restart",
                                             L"Shut Down",
                                             L"Opacity",
                                             L"Auto Run",
                                             L"Auto Hide",
                                             L"Show Hints",
                                             L"Tray Icon",
                                             L"AC",
                                             L"DC",
                                             L"Turn Off Display: After 10 mins",
                                             L"Turn Off Hard Disk: After 20 mins",
                                             L"System Stand By: After 30 mins",
                                             L"System Hibernate: Never",
                                             L"Processor Throttle: 5% - 100%",
                                             L"Display Brightness: 100"};
    // Elements of the pages out of view are in the list too, so an index means the same control
    // whichever page is shown: tabs 0 to 2, Forced Actions 3 to 9, Other Options 10 to 14, Active
    // Plan from 15. The indexes used below rest on this order, and an element put in between would
    // shift them.
    std::vector<std::wstring> read;
    for (const toolkit::AccessibleElement& element : elements()) {
        read.push_back(element.Name);
    }
    EXPECT_EQ(read, names);

    using toolkit::AccessibleRole;
    const toolkit::AccessibleElement tab = elements()[1];
    EXPECT_EQ(tab.Role, AccessibleRole::PageTab);
    EXPECT_EQ(tab.State, toolkit::AccessibleState{});
    EXPECT_TRUE(elements()[0].State.Selected);
    EXPECT_EQ(tab.Location, (toolkit::Rect{228, 39, 345, 59}));
    const toolkit::AccessibleElement standBy = elements()[3];
    EXPECT_EQ(standBy.Role, AccessibleRole::CheckBox);
    EXPECT_EQ(standBy.State, toolkit::AccessibleState{});
    EXPECT_EQ(standBy.Location, Switch(&Settings::ForceStandBy).Picture.BoundsRect());
    // The default action is named after what it would do next, so a switch that is off offers to
    // check.
    EXPECT_EQ(standBy.DefaultAction, L"Check");
    const toolkit::AccessibleElement showHints = elements()[13];
    // A switch out of view reports its setting as well as being invisible.
    EXPECT_EQ(showHints.State, (toolkit::AccessibleState{.Invisible = true, .Checked = true}));
    const toolkit::AccessibleElement firstValue = elements()[17];
    EXPECT_EQ(firstValue.Role, AccessibleRole::StaticText);
    EXPECT_EQ(firstValue.State, (toolkit::AccessibleState{.Invisible = true}));
    EXPECT_EQ(firstValue.Location, Plans().ValueLabel(ValueRow::TurnOffDisplay).BoundsRect());

    // Default actions: a switch on view toggles, one out of view does nothing,
    // a tab turns to its page.
    platform.DoDefaultAction(Id(), 3);
    EXPECT_TRUE(session.Options.ForceStandBy);
    EXPECT_TRUE(elements()[3].State.Checked);
    platform.DoDefaultAction(Id(), 13);
    // Show Hints was on, and the action on its hidden switch must leave it so. The same action
    // worked on element 3, whose page is on view.
    EXPECT_TRUE(session.Options.ShowHints);
    platform.DoDefaultAction(Id(), 1);
    EXPECT_EQ(window->CurrentPage, Page::OtherOptions);
    EXPECT_TRUE(elements()[3].State.Invisible);
    EXPECT_FALSE(elements()[13].State.Invisible);
    platform.PressKey(Key::Tab);
    EXPECT_TRUE(elements()[10].State.Focused);

    // The first is the AC switch turned on by the show.
    using Change = toolkit::AccessibleChange;
    // The other notes follow the steps above: 3 for the toggled switch, 0 and 1 for the tab that
    // lost the selection and the one that got it, and a focus change for element 10. The action on
    // hidden element 13 leaves no note.
    EXPECT_EQ(platform.Window(Id()).AccessibleNotes,
              (std::vector<std::pair<Change, int>>{{Change::State, 15},
                                                   {Change::State, 3},
                                                   {Change::State, 0},
                                                   {Change::State, 1},
                                                   {Change::Focus, 10}}));

    // The system's own fields are named after the captions beside them.
    const auto nameOf = [&](const toolkit::ChildControl& field) {
        return platform.Child(field.Handle()).Params.AccessibleName;
    };
    EXPECT_EQ(nameOf(OpacityField()), L"Opacity (%)");
    window->ChoosePage(Page::ForcedActions);
    EXPECT_EQ(nameOf(StandByWakeField()), L"Stand By: Wake Up delay");
    EXPECT_EQ(nameOf(HibernateWakeField()), L"Hibernate: Wake Up delay");
    window->ChoosePage(Page::ActivePlan);
    EXPECT_EQ(nameOf(Plans().SchemeList()), L"Power Scheme");
}

} // namespace
