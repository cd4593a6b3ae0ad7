/*
 * Checks that sizes and places given in 96-DPI units come out right at other scales, first for the
 * bare arithmetic and then for a whole program on a headless platform with a faked system. The
 * whole-program tests start the program at a chosen DPI, let the toolbar slide away or change the
 * DPI under open windows, and compare bounds, glyph sizes, tray icon and field fonts with exact
 * pixels. The DPI has to be set on the platform before the program starts, and time and hook
 * messages move on when a test advances them.
 */
#include <gtest/gtest.h>

#include "app/Program.h"
#include "system/fake/FakeSystem.h"
#include "toolkit/Scale.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace app;
using namespace session;
using namespace settingswindow;
using namespace power;
using namespace plans;
using namespace settings;
using namespace controls;

namespace {

// The countdown, then the slide's steps after the first.
constexpr unsigned RunOut = 3000 + (EdgeDock::SlideSteps - 1) * EdgeDock::SlideStepMs;

TEST(Scale, RoundsAsMulDivDoes) {
    struct Case {
        int Dpi;
        int Units;
        int Pixels;
    };
    // A value is units * DPI / 96 with halves rounded away from zero: 2 at 120 DPI is 2.5 and
    // gives 3, 15 at 144 is 22.5 and gives 23, and -15 gives -23 rather than -22. A DPI of 0
    // leaves the units as they are, so 430 stays 430.
    constexpr Case cases[] = {
        {96, 55, 55},    {120, 2, 3},       {120, 6, 8},     {144, 15, 23}, {144, -15, -23},
        {144, 125, 188}, {192, -140, -280}, {120, 430, 538}, {0, 430, 430},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolkit::Scale(c.Dpi).Scaled(c.Units), c.Pixels) << c.Dpi << " " << c.Units;
    }
}

// A whole program on a 1920 x 1080 monitor of the given DPI.
class ScaledProgram : public testing::Test {
protected:
    ScaledProgram() {
        fakes.Folders.Folders[sys::UserFolder::Documents] = L"C:\\Users\\ana\\Documents";
        fakes.Files.Directories.insert(L"C:\\Users\\ana\\Documents");
    }

    // NewWindowDpi comes first because the toolbar is made at that scale. The start is checked
    // with EXPECT_TRUE since the ASSERT macros return without a value and can't be used in a
    // function that returns a reference.
    ToolbarWindow& Start(int dpi) {
        platform.NewWindowDpi = dpi;
        EXPECT_TRUE(program.Start());
        program.Run();
        return *program.Toolbar;
    }
    ToolbarWindow& Bar() { return *program.Toolbar; }
    SettingsWindow& Settings() { return program.Toolbar->SettingsForm(); }
    // The pointer moves onto the button before the press, as a real mouse would. The centre is
    // worked out from the button's present bounds, so the click lands at whatever scale the
    // toolbar has.
    void Click(Command command) {
        const RoundGlyphButton& button = Bar().Button(command);
        const int x = button.Left() + button.Width() / 2;
        const int y = button.Top() + button.Height() / 2;
        platform.PointerMove(Bar().Handle(), x, y);
        platform.ButtonDown(Bar().Handle(), toolkit::MouseButton::Left, x, y);
        platform.ButtonUp(Bar().Handle(), toolkit::MouseButton::Left, x, y);
    }
    // The first switch picture of the page on view, as screen readers see it.
    toolkit::Rect FirstSwitch() {
        // Elements 0 to 2 are the three tabs, so 3 is the first switch.
        return platform.AccessibleElements(Settings().Handle()).at(3).Location;
    }
    const toolkit::HeadlessPlatform::ChildRecord& FirstField() {
        return platform.Child(platform.ChildrenOf(Settings().Handle()).front());
    }

    // The order of these members matters: the system is a view of the fakes and the program is
    // built on the platform and the system. The program is declared last, so it is destroyed
    // first, while what it was built on still exists.
    toolkit::HeadlessPlatform platform;
    sys::FakeSystem fakes;
    sys::System system = fakes.View();
    Program program{platform, system};
};

TEST(ScaledPrograms, EveryPlaceAndSizeFollowsTheDpi) {
    struct AtDpi {
        int Dpi;
        toolkit::Bounds Toolbar;
        toolkit::Bounds SettingsButton;
        int TrayIcon;
        int AwayLeft;
        toolkit::Bounds SettingsWindow;
        int FontHeight;
    };
    // Each length is rounded by itself and the toolbar is then centred on the 1080 rows: at 144
    // DPI 430 becomes 645 and (1080 - 645) / 2 gives 217. The away position at 144 is -211, which
    // is the rounded width 188 plus 15 units rounded to 23; scaling 140 in one go would give -210.
    // The settings window starts where the toolbar's width ends.
    const AtDpi table[] = {
        {96, {0, 325, 125, 430}, {65, 290, 55, 55}, 16, -140, {125, 325, 571, 430}, 15},
        {120, {0, 271, 156, 538}, {81, 363, 69, 69}, 20, -175, {156, 271, 714, 538}, 19},
        {144, {0, 217, 188, 645}, {98, 435, 83, 83}, 24, -211, {188, 217, 857, 645}, 23},
        {192, {0, 110, 250, 860}, {130, 580, 110, 110}, 32, -280, {250, 110, 1142, 860}, 30},
    };
    for (const AtDpi& at : table) {
        SCOPED_TRACE(at.Dpi);
        toolkit::HeadlessPlatform platform;
        sys::FakeSystem fakes;
        fakes.Folders.Folders[sys::UserFolder::Documents] = L"C:\\Docs";
        fakes.Files.Directories.insert(L"C:\\Docs");
        sys::System system = fakes.View();
        Program program{platform, system};
        platform.NewWindowDpi = at.Dpi;
        ASSERT_TRUE(program.Start());
        program.Run();
        ToolbarWindow& bar = *program.Toolbar;

        const auto& record = platform.Window(bar.Handle());
        EXPECT_EQ(record.Bounds, at.Toolbar);
        const RoundGlyphButton& settings = bar.Button(Command::Settings);
        EXPECT_EQ(
            (toolkit::Bounds{settings.Left(), settings.Top(), settings.Width(), settings.Height()}),
            at.SettingsButton);
        // Four cells drawn at the button's size, not stretched 55-pixel ones.
        EXPECT_EQ(settings.Glyph().Count(), 4);
        EXPECT_EQ(settings.Glyph().Side(), at.SettingsButton.Height);
        EXPECT_EQ(settings.Glyph().Cell(0).Width(), at.SettingsButton.Height);
        EXPECT_EQ(platform.TrayIcons().at(0).Icon.Width, at.TrayIcon);

        // The edge band reaches exactly to the toolbar's bottom row.
        platform.Advance(RunOut);
        EXPECT_EQ(bar.Left(), at.AwayLeft);
        // At 96 DPI the toolbar covers 325 + 430, so the pointer at row 756 leaves it away and row
        // 755 brings it back. The hook's report takes effect when the pending messages are
        // processed.
        fakes.Hook.PointerAt(0, at.Toolbar.Top + at.Toolbar.Height + 1);
        platform.ProcessPendingMessages();
        EXPECT_EQ(bar.Left(), at.AwayLeft);
        fakes.Hook.PointerAt(0, at.Toolbar.Top + at.Toolbar.Height);
        platform.ProcessPendingMessages();
        EXPECT_EQ(bar.Left(), 0);

        toolkit::Form& window = bar.SettingsForm();
        bar.SettingsToggle();
        EXPECT_EQ(platform.Window(window.Handle()).Bounds, at.SettingsWindow);
        const auto& field = platform.Child(platform.ChildrenOf(window.Handle()).front());
        EXPECT_EQ(field.Params.Font.Height, at.FontHeight);
    }
}

// Which window hears of the new DPI first is the system's choice: either
// way, both end at the new scale, side by side.
TEST_F(ScaledProgram, DpiChangeLaysOutBothWindowsAgainInEitherOrder) {
    Start(96);
    fakes.Hook.PointerAt(1919, 400); // docked at the right
    platform.ProcessPendingMessages();
    Click(Command::Settings);
    ASSERT_TRUE(Settings().Visible());
    const toolkit::Rect switchAt96 = FirstSwitch();

    // The system keeps a window's top left and scales its size.
    const auto suggest = [](const toolkit::Form& form, int dpi) {
        return toolkit::Bounds{form.Left(), form.Top(), form.Width() * dpi / 96,
                               form.Height() * dpi / 96};
    };
    // The suggested sizes are cut by integer division, 571 * 144 / 96 giving 856 and 125 giving
    // 187, and the suggested tops stay at 325. The expected 857, 188 and 217 are reached only if
    // the windows lay themselves out by their own rounding. The settings window hears first here,
    // the toolbar first on the way back.
    platform.ChangeDpi(Settings().Handle(), 144, suggest(Settings(), 144));
    platform.ChangeDpi(Bar().Handle(), 144, suggest(Bar(), 144));
    EXPECT_EQ((toolkit::Bounds{Bar().Left(), Bar().Top(), Bar().Width(), Bar().Height()}),
              (toolkit::Bounds{1920 - 188, 217, 188, 645}));
    EXPECT_EQ((toolkit::Bounds{Settings().Left(), Settings().Top(), Settings().Width(),
                               Settings().Height()}),
              (toolkit::Bounds{1920 - 188 - 857, 217, 857, 645}));
    const toolkit::Rect switchAt144 = FirstSwitch();
    EXPECT_EQ(switchAt144.Left, toolkit::Scale(144).Scaled(switchAt96.Left));
    EXPECT_EQ(switchAt144.Right - switchAt144.Left, 33);
    EXPECT_EQ(FirstField().Params.Font.Height, 23);
    EXPECT_EQ(Bar().Button(Command::Mute).Glyph().Cell(0).Height(), 83);
    EXPECT_EQ(platform.TrayIcons().at(0).Icon.Width, 24);

    platform.ChangeDpi(Bar().Handle(), 96, suggest(Bar(), 96));
    platform.ChangeDpi(Settings().Handle(), 96, suggest(Settings(), 96));
    EXPECT_EQ((toolkit::Bounds{Bar().Left(), Bar().Top(), Bar().Width(), Bar().Height()}),
              (toolkit::Bounds{1920 - 125, 325, 125, 430}));
    EXPECT_EQ(Settings().Left(), 1920 - 125 - 571);
    // The way back has to end on the very numbers of the start, so no rounding from the 144 DPI
    // layout may be left over.
    EXPECT_EQ(FirstSwitch(), switchAt96);
    EXPECT_EQ(FirstField().Params.Font.Height, 15);
}

// Away when the scale changes, the toolbar stays away, beyond the edge at the new size.
TEST_F(ScaledProgram, DpiChangeWhileAwayKeepsItAway) {
    Start(96);
    platform.Advance(RunOut);
    ASSERT_EQ(Bar().Left(), -140);
    // Taken as it is, the suggested rectangle would leave -140 + 250 = 110 pixels of the toolbar
    // on the screen. The toolbar has to move on to -280 and centre itself again, (1080 - 860) / 2
    // = 110.
    platform.ChangeDpi(Bar().Handle(), 192, {-140, 325, 250, 860});
    EXPECT_EQ(Bar().Left(), -280);
    EXPECT_EQ(Bar().Top(), 110);
}

} // namespace
