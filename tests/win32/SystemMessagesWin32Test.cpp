/*
 * Sends Windows messages straight to a real form's window and checks which of the form's events
 * they raise, and in what order. The fixture's handlers append a word to one shared list, which
 * each of its tests compares with what it expects. A last test, without the fixture, holds the
 * reported primary monitor against the system's own screen metrics.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "system/win32/Win32Desktop.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Win32Platform.h"

namespace {

// What the system tells a real window, as the form's events.
class SystemMessagesWin32 : public testing::Test {
protected:
    SystemMessagesWin32() {
        form.OnDisplayChanged = [&](toolkit::Component&) { events.push_back("display"); };
        form.OnSessionEnding = [&](toolkit::Component&) { events.push_back("session end"); };
        form.OnSessionResumed = [&](toolkit::Component&) { events.push_back("resumed"); };
        form.OnUserResumed = [&](toolkit::Component&) { events.push_back("resumed by user"); };
    }
    // SendMessageW to a window of the calling thread runs the window procedure before it returns.
    // The handlers have therefore finished when a test looks at events, and no message loop is
    // needed.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
        return ::SendMessageW(reinterpret_cast<HWND>(form.Handle()), message, wParam, lParam);
    }

    // The order counts: application is built on platform and form is created by application, so
    // each must follow what it needs.
    toolkit::Win32Platform platform{L"Orvalis test"};
    toolkit::Application application{platform};
    toolkit::Form& form = application.CreateForm<toolkit::Form>();
    std::vector<std::string> events;
};

TEST_F(SystemMessagesWin32, SessionEndsOnlyWhenTheEndIsSure) {
    EXPECT_EQ(Send(WM_QUERYENDSESSION, 0, 0), TRUE); // the window never holds the end up
    EXPECT_TRUE(events.empty());
    Send(WM_ENDSESSION, FALSE); // another program refused: the session goes on
    EXPECT_TRUE(events.empty());
    Send(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(events, std::vector<std::string>{"session end"});
}

// The system sends the automatic resume on every wake and adds the second message only when a
// person is there. A wake by a person therefore gives two entries, and the suspend before it gives
// none.
TEST_F(SystemMessagesWin32, ResumesTellAPersonsFromAnyOther) {
    EXPECT_EQ(Send(WM_POWERBROADCAST, PBT_APMSUSPEND), TRUE);
    Send(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC); // a timer's or a device's
    Send(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC); // a person's, with its own after it
    Send(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND);
    EXPECT_EQ(events, (std::vector<std::string>{"resumed", "resumed", "resumed by user"}));
}

TEST_F(SystemMessagesWin32, DisplayAndWorkAreaChangesButNoOtherSetting) {
    Send(WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    Send(WM_SETTINGCHANGE, SPI_SETWORKAREA);
    // This is the same message as the line before with another parameter, so the handling has to
    // look at wParam: three messages, two entries.
    Send(WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER);
    EXPECT_EQ(events, (std::vector<std::string>{"display", "display"}));
}

TEST(DesktopWin32, PrimaryMonitorIsAtTheOriginWithItsWorkAreaInside) {
    sys::Win32Desktop desktop;
    const std::vector<sys::Monitor> monitors = desktop.Monitors();
    ASSERT_FALSE(monitors.empty());
    int primaries = 0;
    for (const sys::Monitor& monitor : monitors) {
        if (!monitor.Primary) {
            continue;
        }
        ++primaries;
        EXPECT_EQ(monitor.Bounds.Left, 0);
        EXPECT_EQ(monitor.Bounds.Top, 0);
        EXPECT_EQ(monitor.Bounds.Width(), ::GetSystemMetrics(SM_CXSCREEN));
        EXPECT_EQ(monitor.Bounds.Height(), ::GetSystemMetrics(SM_CYSCREEN));
        // A taskbar may take a strip off the work area, so it is held within the bounds rather
        // than equal to them.
        EXPECT_GE(monitor.WorkArea.Left, 0);
        EXPECT_LE(monitor.WorkArea.Right, monitor.Bounds.Right);
        EXPECT_GT(monitor.WorkArea.Height(), 0);
    }
    EXPECT_EQ(primaries, 1);
}

} // namespace
