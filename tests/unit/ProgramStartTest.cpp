#include <gtest/gtest.h>

#include "app/Program.h"
#include "plans/ValueText.h"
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

const std::wstring Documents = L"C:\\Users\\ana\\Documents";
const std::wstring Folder = Documents + L"\\Brenholt\\Orvalis";
const std::wstring File = Folder + L"\\power.ini";

// A whole program on the headless toolkit and the fake system.
class ProgramStart : public testing::Test {
protected:
    ProgramStart() {
        fakes.Folders.Folders[sys::UserFolder::Documents] = Documents;
        fakes.Folders.Folders[sys::UserFolder::Startup] = L"C:\\Users\\ana\\Startup";
        fakes.Files.Directories.insert(Documents);
    }

    void StoreFile(const Settings& settings) {
        fakes.Files.Directories.insert(Documents + L"\\Brenholt");
        fakes.Files.Directories.insert(Folder);
        const SettingsBytes bytes = EncodeSettings(settings);
        fakes.Files.Files[File].assign(bytes.begin(), bytes.end());
    }

    Program& Started() {
        EXPECT_TRUE(program.Start());
        program.Run();
        return program;
    }

    const toolkit::HeadlessPlatform::WindowRecord& Toolbar() {
        return platform.Window(program.Toolbar->Handle());
    }

    toolkit::HeadlessPlatform platform;
    sys::FakeSystem fakes;
    sys::System system = fakes.View();
    Program program{platform, system};
};

TEST_F(ProgramStart, SecondCopyEndsSilentlyWithoutAnyForm) {
    fakes.Mutexes.HeldElsewhere.insert(L"Orvalis");
    EXPECT_EQ(program.Main(), 0);
    EXPECT_EQ(program.Toolbar, nullptr);
    EXPECT_TRUE(platform.WindowsInCreationOrder().empty());
    EXPECT_TRUE(platform.ErrorBoxes().empty());
    EXPECT_TRUE(fakes.Mutexes.Open.empty());
}

// The system releases it when the process ends, after the windows, the speaker
// and COM have gone, so that a copy started in those last moments still ends at once.
TEST_F(ProgramStart, TheInstanceMutexOutlivesTheProgram) {
    {
        toolkit::HeadlessPlatform firstPlatform;
        Program first(firstPlatform, system);
        ASSERT_TRUE(first.Start());
        first.Run();
    }
    EXPECT_EQ(fakes.Mutexes.Open, std::multiset<std::wstring>{L"Orvalis"});
    EXPECT_EQ(fakes.Mutexes.KeptUntilProcessEnds.size(), 1u);
}

TEST_F(ProgramStart, MutexThatCannotBeCreatedAlsoEndsSilently) {
    fakes.Mutexes.FailCreation = true;
    EXPECT_EQ(program.Main(), 0);
    EXPECT_TRUE(platform.WindowsInCreationOrder().empty());
}

TEST_F(ProgramStart, FirstStartDocksAToolWindowAtTheLeftWithTheDefaults) {
    Started();
    EXPECT_EQ(program.Application.Title, L"Orvalis");
    const auto& toolbar = Toolbar();
    EXPECT_TRUE(toolbar.Params.ToolWindow);
    EXPECT_TRUE(toolbar.Params.TopMost);
    EXPECT_EQ(toolbar.Params.Owner, fakes.Desktop.DesktopId);
    EXPECT_EQ(toolbar.Bounds, (toolkit::Bounds{0, (1080 - 430) / 2, 125, 430}));
    EXPECT_TRUE(toolbar.Visible);
    EXPECT_TRUE(toolbar.DoubleBuffered);
    EXPECT_EQ(toolbar.Color, Rgb(230, 230, 230));
    EXPECT_TRUE(toolbar.AlphaBlend);
    EXPECT_EQ(toolbar.AlphaBlendValue, 229);

    EXPECT_EQ(program.Session.Options, Settings{});
    EXPECT_TRUE(program.Session.DockedLeft);
    EXPECT_EQ(platform.TrayIcons().at(0).Hint, L"Orvalis 1.1");
    EXPECT_EQ(program.Session.SettingsFolder(), Folder + L"\\");
    EXPECT_EQ(program.Session.StartupFolder(), L"C:\\Users\\ana\\Startup");
    EXPECT_TRUE(fakes.Files.DirectoryExists(Folder));
    EXPECT_FALSE(fakes.Files.FileExists(File)); // nothing is written at start
    EXPECT_TRUE(platform.ErrorBoxes().empty());

    const auto hotKey = fakes.HotKeys.Registered.find({program.Toolbar->Handle(), 0});
    ASSERT_NE(hotKey, fakes.HotKeys.Registered.end());
    EXPECT_EQ(hotKey->second, (sys::HotKey{.Control = true, .Alt = true, .Key = sys::Key::F5}));
}

// The shell may be slow to take a new icon, and the shortcut needs COM: both
// come once the toolbar is on screen, and never after the program's end.
TEST_F(ProgramStart, TrayIconAndShortcutComeOnceTheToolbarIsOnScreen) {
    const std::wstring shortcut = L"C:\\Users\\ana\\Startup\\Orvalis.lnk";
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(platform.TrayIcons().at(0).Visible);
    EXPECT_FALSE(fakes.Links.Shortcuts.contains(shortcut));
    program.Run();
    EXPECT_TRUE(Toolbar().Visible);
    EXPECT_TRUE(platform.TrayIcons().at(0).Visible);
    EXPECT_TRUE(fakes.Links.Shortcuts.contains(shortcut));

    toolkit::HeadlessPlatform otherPlatform;
    sys::FakeSystem otherFakes;
    otherFakes.Folders = fakes.Folders;
    otherFakes.Files.Directories.insert(Documents);
    sys::System otherSystem = otherFakes.View();
    Program other(otherPlatform, otherSystem);
    ASSERT_TRUE(other.Start());
    other.End();
    otherPlatform.ProcessPendingMessages();
    EXPECT_FALSE(otherPlatform.TrayIcons().at(0).Visible);
    EXPECT_FALSE(otherFakes.Links.Shortcuts.contains(shortcut));
}

TEST_F(ProgramStart, SettingsWindowIsMadeWhenFirstShownAndOwnedByTheToolbar) {
    Started();
    ASSERT_EQ(platform.WindowsInCreationOrder().size(), 1u); // the toolbar alone at start
    program.Toolbar->SettingsToggle();
    program.Toolbar->SettingsToggle();
    const auto ids = platform.WindowsInCreationOrder();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], program.Toolbar->Handle());
    EXPECT_EQ(ids[1], program.Toolbar->SettingsForm().Handle());
    const auto& settingsWindow = platform.Window(ids[1]);
    EXPECT_EQ(settingsWindow.Params.Owner, program.Toolbar->Handle());
    EXPECT_TRUE(settingsWindow.Params.TopMost);
    EXPECT_TRUE(settingsWindow.Params.ToolWindow);
    EXPECT_FALSE(settingsWindow.Visible);
}

// In the whole screen's height: the taskbar along the bottom changes nothing.
TEST_F(ProgramStart, ToolbarIsCentredVerticallyWithTruncatingDivision) {
    ASSERT_GT(fakes.Desktop.TaskbarHeight, 0);
    for (const auto& [height, top] : {std::pair{1080, 325}, {401, -14}, {768, 169}}) {
        toolkit::HeadlessPlatform otherPlatform;
        fakes.Desktop.ScreenHeight = height;
        Program other(otherPlatform, system);
        ASSERT_TRUE(other.Start());
        EXPECT_EQ(other.Toolbar->Top(), top) << height;
        other.End();
    }
}

TEST_F(ProgramStart, StoredOpacityIsClampedAndApplied) {
    struct Case {
        std::uint8_t percent;
        bool enabled;
        bool blend;
        std::uint8_t alpha;
        std::uint8_t kept;
    };
    for (const Case& c : {Case{50, true, true, 127, 50}, Case{0, true, true, 2, 1},
                          Case{150, true, false, 255, 100}, Case{50, false, false, 127, 50}}) {
        toolkit::HeadlessPlatform otherPlatform;
        Settings stored;
        stored.OpacityPercent = c.percent;
        stored.OpacityEnabled = c.enabled;
        StoreFile(stored);
        Program other(otherPlatform, system);
        ASSERT_TRUE(other.Start());
        const auto& toolbar = otherPlatform.Window(other.Toolbar->Handle());
        EXPECT_EQ(toolbar.AlphaBlend, c.blend) << int(c.percent);
        EXPECT_EQ(toolbar.AlphaBlendValue, c.alpha) << int(c.percent);
        EXPECT_EQ(other.Session.Options.OpacityPercent, c.kept) << int(c.percent);
        // The settings window's field shows the percentage as kept.
        EXPECT_EQ(other.Toolbar->SettingsForm().OtherOptions().OpacityField().Text(),
                  std::to_wstring(c.kept))
            << int(c.percent);
        other.End();
    }
}

TEST_F(ProgramStart, UnreadableSettingsFileIsReportedAndTheRestOfStartUpSkipped) {
    Settings stored;
    stored.OpacityPercent = 50;
    StoreFile(stored);
    fakes.Files.Locked.insert(File);
    Started();

    ASSERT_EQ(platform.ErrorBoxes().size(), 1u);
    const auto& box = platform.ErrorBoxes()[0];
    EXPECT_EQ(box.Caption, L"Orvalis");
    EXPECT_NE(box.Text.find(File), std::wstring::npos);
    EXPECT_NE(box.Text.find(L"another process"), std::wstring::npos);

    EXPECT_EQ(Toolbar().Bounds, (toolkit::Bounds{269, 114, 125, 430}));
    EXPECT_TRUE(Toolbar().AlphaBlend);
    EXPECT_EQ(Toolbar().AlphaBlendValue, 238);
    EXPECT_TRUE(Toolbar().Visible);
    EXPECT_FALSE(program.Session.DockedLeft);
    EXPECT_EQ(program.Session.Options, Settings{});
    EXPECT_FALSE(program.Application.Terminated());
    program.Toolbar->SettingsToggle();
    EXPECT_TRUE(program.Toolbar->SettingsForm().Visible());
}

// Once an edge touch has docked it, it stays docked through DPI and display changes.
TEST_F(ProgramStart, ToolbarThatCouldNotReadItsSettingsDocksAtTheFirstEdgeTouch) {
    fakes.Files.Directories.insert(Documents + L"\\Brenholt");
    fakes.Files.Directories.insert(Folder);
    fakes.Files.Files[File] = {};
    fakes.Files.Locked.insert(File);
    Started();
    ToolbarWindow& bar = *program.Toolbar;
    const int top = bar.Top();
    ASSERT_EQ(top, 114);
    platform.ChangeDisplay();
    EXPECT_EQ(bar.Left(), 269); // not docked yet: it keeps its place
    fakes.Hook.PointerAt(0, top + 10);
    platform.ProcessPendingMessages();
    EXPECT_EQ(bar.Left(), 0);
    EXPECT_TRUE(bar.Dock().Docked());

    platform.ChangeDisplay();
    EXPECT_EQ(bar.Left(), 0);
    platform.ChangeDpi(bar.Handle(), 144, {0, 100, 188, 645});
    EXPECT_EQ(bar.Left(), 0);
    EXPECT_EQ(bar.Top(), (1080 - 645) / 2);
}

TEST_F(ProgramStart, NoDocumentsFolderShowsTheMessageAndEnds) {
    fakes.Folders.Folders.erase(sys::UserFolder::Documents);
    EXPECT_EQ(program.Main(), 0);
    ASSERT_EQ(platform.ErrorBoxes().size(), 1u);
    EXPECT_EQ(platform.ErrorBoxes()[0].Caption, L"Orvalis");
    EXPECT_EQ(platform.ErrorBoxes()[0].Text,
              L"Please run this program under Windows XP, Vista, 7 or 8!");
    EXPECT_TRUE(program.Application.Terminated());
    EXPECT_EQ(platform.WindowsInCreationOrder().size(), 1u);
    EXPECT_TRUE(fakes.Files.CreatedDirectories.empty());
}

TEST_F(ProgramStart, ShowHidesTheApplicationWindowIfItIsVisible) {
    fakes.Desktop.VisibleWindows.insert(platform.ApplicationWindow());
    Started();
    EXPECT_EQ(fakes.Desktop.Hidden, std::vector<WindowId>{platform.ApplicationWindow()});
}

TEST_F(ProgramStart, EndDestroysTheSettingsWindowFirstThenUnregistersTheHotKey) {
    Started();
    program.Toolbar->SettingsToggle(); // made, shown and hidden again
    program.Toolbar->SettingsToggle();
    fakes.Files.Files.erase(File);
    std::vector<std::string> destroyed;
    program.Toolbar->SettingsForm().OnDestroy = [&](toolkit::Component&) {
        destroyed.push_back("SettingsForm");
    };
    auto formDestroy = program.Toolbar->OnDestroy;
    program.Toolbar->OnDestroy = [&](toolkit::Component& sender) {
        destroyed.push_back("Toolbar");
        formDestroy(sender);
    };
    const WindowId toolbar = program.Toolbar->Handle();
    program.Application.Terminate();
    program.End();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"SettingsForm", "Toolbar"}));
    EXPECT_FALSE(fakes.HotKeys.Registered.contains({toolbar, 0}));
    EXPECT_TRUE(platform.Window(toolbar).Destroyed);
    EXPECT_FALSE(fakes.Files.FileExists(File)); // exit itself stores nothing
}

} // namespace

// Windows' display language picks the texts, its neutral language where there is no table
// of its own; English comes back when the program ends.
TEST_F(ProgramStart, SpeaksTheDisplayLanguageUntilItEnds) {
    fakes.Version.Language = 0x0C07; // German (Austria)
    {
        Program german(platform, system);
        ASSERT_TRUE(german.Start());
        ToolbarWindow& toolbar = *german.Toolbar;
        EXPECT_EQ(toolbar.Button(Command::StandBy).Hint, L"Energie sparen");
        EXPECT_EQ(toolbar.CaptionLabel(Command::ShutDown).Caption(), L"Herunterfahren");
        EXPECT_EQ(toolbar.MenuItem(Command::LockStation).Caption, L"Sperren");
        EXPECT_EQ(toolbar.MenuItem(Command::Mute).Caption, L"Stumm");
        EXPECT_EQ(toolbar.SettingsForm().TabCaption(SettingsWindow::Page::ForcedActions).Caption(),
                  L"Erzwungene Aktionen");
    }
    EXPECT_EQ(plans::FormatDuration(0), L"Never");
}
