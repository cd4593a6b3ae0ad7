#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "toolkit/win32/Win32TrayIcon.h"

namespace {

// What the icon told the shell, one call a line: the message, its flags and,
// where the flags carry one, the tip.
std::vector<std::string> shellCalls;
HWND iconWindow = nullptr;
bool shellTakesVersion4 = true;

std::string Named(DWORD message) {
    switch (message) {
    case NIM_ADD:
        return "add";
    case NIM_MODIFY:
        return "modify";
    case NIM_DELETE:
        return "delete";
    case NIM_SETVERSION:
        return "version";
    default:
        return "?";
    }
}

BOOL WINAPI RecordCall(DWORD message, PNOTIFYICONDATAW data) {
    iconWindow = data->hWnd;
    std::string line = Named(message);
    if (message == NIM_SETVERSION) {
        line += " " + std::to_string(data->uVersion);
    }
    const std::pair<UINT, const char*> flags[] = {{NIF_MESSAGE, "message"},
                                                  {NIF_ICON, "icon"},
                                                  {NIF_TIP, "tip"},
                                                  {NIF_INFO, "info"},
                                                  {0x80, "show-tip"}};
    if (message != NIM_SETVERSION) {
        for (const auto& [flag, name] : flags) {
            if (data->uFlags & flag) {
                line += std::string(" ") + name;
            }
        }
    }
    if (message != NIM_SETVERSION && (data->uFlags & NIF_TIP)) {
        const std::wstring tip = data->szTip;
        line += " \"" + std::string(tip.begin(), tip.end()) + "\"";
    }
    shellCalls.push_back(line);
    return message == NIM_SETVERSION ? shellTakesVersion4 : TRUE;
}

class NoEvents : public toolkit::TrayIconEvents {
public:
    void Clicked() override {}
    void KeySelected() override {}
    void MenuRequested() override {}
    void MenuItemChosen(int) override {}
    void BalloonClicked() override { ++BalloonClicks; }
    int BalloonClicks = 0;
};

// With version 4 of the protocol the shell shows the standard tooltip, the
// hint, only when every add and modify asks for it; the shell of XP refuses
// version 4 and knows no such flag. Wine shows the tip either way, so the
// flags themselves are what this looks at.
TEST(TrayIconWin32, TheHintIsAskedForWhereverTheShellTakesVersion4) {
    struct Case {
        const char* Name;
        bool TakesVersion4;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"Vista and later",
         true,
         {"add message icon tip \"Orvalis 1.1\"", "version 4",
          "modify tip show-tip \"Orvalis 1.1\"", "modify tip show-tip \"Orvalis 2\"",
          "modify info show-tip",
          // The shell restarted: the icon is added again, asking at once.
          "add message icon tip show-tip \"Orvalis 2\"", "version 4", "delete"}},
        {"XP",
         false,
         {"add message icon tip \"Orvalis 1.1\"", "version 4", "modify tip \"Orvalis 2\"",
          "modify info", "add message icon tip \"Orvalis 2\"", "version 4", "delete"}},
    };
    toolkit::Win32TrayIcon::RegisterWindowClass();
    const UINT taskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        shellCalls.clear();
        shellTakesVersion4 = c.TakesVersion4;
        NoEvents events;
        toolkit::Win32TrayIcon icon(events, RecordCall);
        icon.SetHint(L"Orvalis 1.1");
        icon.SetVisible(true);
        icon.SetHint(L"Orvalis 2");
        icon.ShowBalloon(L"Title", L"Text");
        ::SendMessageW(iconWindow, taskbarCreated, 0, 0);
        icon.SetVisible(false);
        EXPECT_EQ(shellCalls, c.Expected);
    }
}

// The shell reports a click on the balloon as the icon's callback message says it, in
// the old protocol as in version 4.
TEST(TrayIconWin32, AClickOnTheBalloonIsReported) {
    constexpr UINT CallbackMessage = WM_APP + 2;
    toolkit::Win32TrayIcon::RegisterWindowClass();
    for (const bool version4 : {true, false}) {
        shellTakesVersion4 = version4;
        NoEvents events;
        toolkit::Win32TrayIcon icon(events, RecordCall);
        icon.SetVisible(true);
        icon.ShowBalloon(L"Title", L"Text");
        ::SendMessageW(iconWindow, CallbackMessage, 1, MAKELPARAM(NIN_BALLOONUSERCLICK, 1));
        EXPECT_EQ(events.BalloonClicks, 1) << version4;
        ::SendMessageW(iconWindow, CallbackMessage, 1, MAKELPARAM(NIN_BALLOONTIMEOUT, 1));
        EXPECT_EQ(events.BalloonClicks, 1) << version4;
    }
}

} // namespace
