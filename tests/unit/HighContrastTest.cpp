#include <gtest/gtest.h>

#include <functional>

#include "app/Program.h"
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

const std::wstring Documents = L"C:\\Users\\ana\\Documents";

// Colours no part of our own look uses, so that a pixel tells where it came from.
constexpr toolkit::ContrastTheme Contrast{
    .On = true,
    .Window = Rgb(0, 0, 0),
    .WindowText = Rgb(255, 255, 255),
    .Highlight = Rgb(26, 235, 255),
    .GrayText = Rgb(63, 242, 63),
};

// A point of the Stand By symbol's ring that the ink covers whole, in a
// button's pixels: the glyph cell lies one pixel right of the button's edge.
constexpr toolkit::Point RingTop{28, 5};

// A whole program on the headless toolkit and the fake system.
struct ProgramOnFakes {
    ProgramOnFakes() {
        fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
        fakes.Files.Directories.insert(Documents);
    }

    void Start() {
        EXPECT_TRUE(program.Start());
        program.Run();
    }
    ToolbarWindow& Bar() { return *program.Toolbar; }
    WindowId Id() { return Bar().Handle(); }
    Color PixelOf(Command command, toolkit::Point at) {
        platform.ProcessPendingMessages();
        const RoundGlyphButton& button = Bar().Button(command);
        return platform.Pixel(Id(), button.Left() + at.X, button.Top() + at.Y);
    }
    SettingsWindow& OpenSettings() {
        Bar().SettingsToggle();
        platform.ProcessPendingMessages();
        return Bar().SettingsForm();
    }
    // The colour a text of a window was last drawn in.
    Color InkOf(WindowId window, const std::wstring& text) {
        platform.ProcessPendingMessages();
        for (const toolkit::DrawnText& drawn : platform.Window(window).Texts) {
            if (drawn.Text == text) {
                return drawn.Font.Color;
            }
        }
        ADD_FAILURE() << "no text drawn";
        return 0;
    }
    void SwitchContrast(bool on) {
        platform.ContrastForTest.On = on;
        platform.ChangeSystemColors();
        platform.ProcessPendingMessages();
    }

    toolkit::HeadlessPlatform platform;
    sys::FakeSystem fakes;
    sys::System system = fakes.View();
    Program program{platform, system};
};

// The Stand By button in each of its states, and the toolbar around it.
TEST(HighContrastToolbar, PaintsEachButtonStateInItsSystemColour) {
    using Step = std::function<void(ProgramOnFakes&)>;
    struct Case {
        const char* State;
        Step BeforeStart;
        Step AfterStart;
        toolkit::Point At;
        Color Expected;
    };
    const Step nothing = [](ProgramOnFakes&) {};
    const Step pointerOver = [](ProgramOnFakes& p) {
        const RoundGlyphButton& button = p.Bar().Button(Command::StandBy);
        p.platform.PointerMove(p.Id(), button.Left() + 20, button.Top() + 20);
    };
    const Step pressed = [&](ProgramOnFakes& p) {
        pointerOver(p);
        const RoundGlyphButton& button = p.Bar().Button(Command::StandBy);
        p.platform.ButtonDown(p.Id(), toolkit::MouseButton::Left, button.Left() + 20,
                              button.Top() + 20);
    };
    const Case cases[] = {
        {"background", nothing, nothing, {-3, -3}, Contrast.Window},
        {"normal", nothing, nothing, RingTop, Contrast.WindowText},
        {"pointer over", nothing, pointerOver, RingTop, Contrast.Highlight},
        {"pressed", nothing, pressed, RingTop, Contrast.Highlight},
        {"disabled", [](ProgramOnFakes& p) { p.fakes.Power.SuspendAllowed = false; }, nothing,
         RingTop, Contrast.GrayText},
        {"keyboard focus",
         nothing,
         [](ProgramOnFakes& p) { p.platform.KeySelectTrayIcon(0); },
         {1, 1},
         Contrast.Highlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.State);
        ProgramOnFakes p;
        p.platform.ContrastForTest = Contrast;
        c.BeforeStart(p);
        p.Start();
        c.AfterStart(p);
        EXPECT_EQ(p.PixelOf(Command::StandBy, c.At), c.Expected);
    }
}

class HighContrast : public testing::Test, protected ProgramOnFakes {};

TEST_F(HighContrast, HoverCaptionIsInTheTextColour) {
    platform.ContrastForTest = Contrast;
    Start();
    platform.PointerMove(Id(), Bar().Button(Command::Hibernate).Left() + 20, 25);
    EXPECT_EQ(InkOf(Id(), L"Hibernate"), Contrast.WindowText);
}

TEST_F(HighContrast, SettingsWindowPaintsTabsCaptionsAndSwitchesInTheSystemColours) {
    platform.ContrastForTest = Contrast;
    Start();
    program.Session.Options.ForceStandBy = true;
    SettingsWindow& window = OpenSettings();
    const WindowId id = window.Handle();
    const SwitchPicture& on = window.ForcedActions().Switch(&Settings::ForceStandBy).Picture;
    const SwitchPicture& off = window.ForcedActions().Switch(&Settings::WakeFromStandBy).Picture;
    const auto pixel = [&](const SwitchPicture& picture, int x, int y) {
        platform.ProcessPendingMessages();
        return platform.Pixel(id, picture.Left() + x, picture.Top() + y);
    };

    EXPECT_EQ(platform.Pixel(id, 2, 2), Contrast.Window) << "the title band";
    EXPECT_EQ(platform.Pixel(id, 2, 40), Contrast.Window) << "the tab band";
    EXPECT_EQ(platform.Pixel(id, 2, 100), Contrast.Window) << "the page";
    EXPECT_EQ(InkOf(id, L"Settings"), Contrast.WindowText);
    EXPECT_EQ(InkOf(id, L"Forced Actions"), Contrast.Highlight) << "the page on view";
    EXPECT_EQ(InkOf(id, L"Other Options"), Contrast.WindowText);
    EXPECT_EQ(InkOf(id, L"Log Off"), Contrast.WindowText);
    EXPECT_EQ(InkOf(id, L"mins"), Contrast.WindowText);

    // The square is the window's colour, so a frame in the text colour shows it.
    EXPECT_EQ(pixel(off, 11, 11), Contrast.Window);
    EXPECT_EQ(pixel(off, 0, 11), Contrast.WindowText);
    EXPECT_EQ(pixel(off, 21, 11), Contrast.WindowText);
    EXPECT_GT(RedOf(pixel(on, 9, 15)), 200) << "the check mark in the text colour";

    platform.PressKey(toolkit::Key::Tab); // onto the first switch
    EXPECT_EQ(pixel(on, 0, 0), Contrast.Highlight) << "the focus mark";

    platform.PointerMove(id, 280, 49); // over the Other Options tab
    EXPECT_EQ(InkOf(id, L"Other Options"), Contrast.Highlight);
}

TEST_F(HighContrast, BothWindowsStayOpaqueWhileItLastsAndTakeTheirOpacityBackAfter) {
    platform.ContrastForTest = Contrast;
    Start();
    const WindowId settings = OpenSettings().Handle();
    Bar().SettingsToggle(); // the hide applies the opacity, 90 % by default
    for (const WindowId id : {Id(), settings}) {
        EXPECT_FALSE(platform.Window(id).AlphaBlend);
    }
    EXPECT_TRUE(Bar().AlphaBlend()) << "the setting itself is kept";

    SwitchContrast(false);
    for (const WindowId id : {Id(), settings}) {
        EXPECT_TRUE(platform.Window(id).AlphaBlend);
        EXPECT_EQ(platform.Window(id).AlphaBlendValue, 229);
    }
    SwitchContrast(true);
    EXPECT_FALSE(platform.Window(Id()).AlphaBlend);
}

TEST_F(HighContrast, SwitchedWhileRunningBothWindowsRepaintInTheNewColours) {
    Start();
    SettingsWindow& window = OpenSettings();
    const Color toolbarColor = Bar().GetColor();
    const Color settingsColor = window.GetColor();
    const Color normalInk = PixelOf(Command::StandBy, RingTop);

    platform.ContrastForTest = Contrast;
    platform.ChangeSystemColors();
    EXPECT_EQ(PixelOf(Command::StandBy, RingTop), Contrast.WindowText);
    EXPECT_EQ(platform.Pixel(Id(), 1, 1), Contrast.Window);
    EXPECT_EQ(platform.Pixel(window.Handle(), 2, 100), Contrast.Window);
    EXPECT_EQ(InkOf(window.Handle(), L"Stand By"), Contrast.WindowText);

    // Another scheme: the new colours are read again.
    platform.ContrastForTest.Window = Rgb(255, 255, 255);
    platform.ContrastForTest.WindowText = Rgb(0, 0, 0);
    platform.ChangeSystemColors();
    EXPECT_EQ(PixelOf(Command::StandBy, RingTop), Rgb(0, 0, 0));
    EXPECT_EQ(platform.Pixel(Id(), 1, 1), Rgb(255, 255, 255));

    SwitchContrast(false);
    EXPECT_EQ(Bar().GetColor(), toolbarColor);
    EXPECT_EQ(window.GetColor(), settingsColor);
    EXPECT_EQ(PixelOf(Command::StandBy, RingTop), normalInk);
    EXPECT_EQ(InkOf(window.Handle(), L"Forced Actions"), SettingsWindow::SelectedTabColor);
}

} // namespace
