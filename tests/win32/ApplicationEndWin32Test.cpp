#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Win32Platform.h"

namespace {

constexpr wchar_t Title[] = L"Orvalis end test";

// Stands for the user: waits for the error box, sees it still up a moment
// later, then answers it with its OK button.
class UserAtTheBox {
public:
    UserAtTheBox()
        : thread_([this](std::stop_token stop) {
              HWND box = nullptr;
              while (!stop.stop_requested() && !(box = ::FindWindowW(L"#32770", Title))) {
                  ::Sleep(20);
              }
              if (!box) {
                  return;
              }
              ::Sleep(500);
              stillUp_ = ::IsWindowVisible(box) != FALSE;
              answered_ = true;
              ::PostMessageW(box, WM_COMMAND, IDOK, 0);
          }) {}

    // True once the user has answered a box that stayed up until then.
    bool AnsweredABoxThatStayed() const { return answered_ && stillUp_; }
    bool Answered() const { return answered_; }
    void GiveUp() { thread_.request_stop(); }

private:
    std::atomic<bool> stillUp_ = false;
    std::atomic<bool> answered_ = false;
    std::jthread thread_;
};

// The end of the program on the real message loop: a failure reported while the
// windows go (a settings window whose hide cannot save) is shown in an error box
// that stays up until the user answers it, however the end was asked for.
TEST(ApplicationEndWin32, AnErrorBoxWhileTheWindowsGoWaitsForTheUser) {
    struct Case {
        const char* Name;
        std::function<void(toolkit::Application&, toolkit::Form& main)> AskForTheEnd;
    };
    const Case cases[] = {
        {"Exit", [](toolkit::Application& application,
                    toolkit::Form&) { application.Post([&] { application.Terminate(); }, {}); }},
        {"Alt+F4",
         [](toolkit::Application&, toolkit::Form& main) {
             ::PostMessageW(reinterpret_cast<HWND>(main.Handle()), WM_SYSCOMMAND, SC_CLOSE, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        toolkit::Win32Platform platform(Title);
        toolkit::Application application(platform);
        application.Title = Title;
        toolkit::Form& main = application.CreateForm<toolkit::Form>();
        toolkit::Form& settings = application.CreateForm<toolkit::Form>();
        settings.OnHide = [&](toolkit::Component&) { application.ShowError(L"cannot save"); };
        settings.Show();
        c.AskForTheEnd(application, main);
        application.Run();
        EXPECT_TRUE(application.Terminated());

        UserAtTheBox user;
        application.DestroyForms();
        user.GiveUp();
        EXPECT_TRUE(user.Answered()) << "the box closed before the user saw it";
        EXPECT_TRUE(user.AnsweredABoxThatStayed());
    }
}

} // namespace
