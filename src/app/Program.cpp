#include "app/Program.h"

#include "base/ProgramInfo.h"
#include "system/IoError.h"
#include "texts/Texts.h"

namespace app {

Program::Program(toolkit::Platform& platform, sys::System& system)
    : Application(platform), Session(Application, system), system_(system),
      hotKeyAndHook_(system.HotKeys, system.Hook),
      edgeTouches_(Application, [this](EdgeTouch touch) { Toolbar->Dock().EdgeTouched(touch); }) {}

Program::~Program() {
    End();
}

int Program::Main() {
    if (!Start()) {
        return 0;
    }
    Run();
    End();
    return 0;
}

bool Program::Start() {
    auto mutex = system_.Mutexes.CreateNamedMutex(ProgramName);
    if (!mutex.Handle || mutex.AlreadyExisted) {
        // Another copy runs: this one ends silently and leaves that one as it is.
        return false;
    }
    system_.Mutexes.KeepUntilProcessEnds(std::move(mutex.Handle));
    // Before the first window: every text from here on is in the user's language.
    language_.emplace(texts::ChooseLanguage(system_.Version.DisplayLanguage()));
    Application.Title = ProgramName;
    // The settings window is made when it is first shown.
    Toolbar = &Application.CreateForm<ToolbarWindow>(Session, system_);
    Toolbar->OnSessionResumed = [this](toolkit::Component&) { hotKeyAndHook_.Renew(); };
    Toolbar->OnUserResumed = [this](toolkit::Component&) { Toolbar->Commands().UserResumed(); };
    StartUp();
    return true;
}

void Program::StartUp() {
    // On the hook's own thread: the decision only, on the band the dock last
    // published; the reveal waits for the main thread.
    hotKeyAndHook_.Install(Toolbar->Handle(), [this, &band = Toolbar->Dock().Band()](int x, int y) {
        edgeTouches_.Report(band.Touched(x, y));
    });
    if (!Session.PrepareFolders(ProgramName)) {
        Application.ShowError(texts::Get(texts::TextId::WrongWindows));
        Application.Terminate();
        return;
    }
    Toolbar->EnableActions(Toolbar->Commands().LookUpAllowedActions());
    if (!LoadOptions()) {
        // The toolbar keeps its undocked place and opacity, no countdown runs,
        // and neither the tray icon nor the shortcut is touched.
        return;
    }
    Toolbar->Dock().DockAtStartUp();
    Session.Apply(session::ApplyMoment::StartUp);
    // The last steps, once the toolbar is on screen: the shell may be slow to take
    // a new tray icon (at logon, for one), and the shell link and COM are no part
    // of showing the toolbar. A shortcut that cannot be made is reported.
    Application.Post(
        [this] {
            Session.ApplyTrayIcon();
            Session.ApplyStartupShortcut();
        },
        lastSteps_.get_token());
}

bool Program::LoadOptions() {
    try {
        Session.LoadOptions();
        return true;
    } catch (const sys::IoError& failure) {
        Application.ShowError(failure.Message());
        return false;
    }
}

void Program::Run() {
    Application.Run();
}

// The system-wide hot key and hook first and then the tray icon, so that none of
// them reaches a window on its way out; then the windows, the last made first:
// the settings window, then the toolbar.
void Program::End() {
    lastSteps_.request_stop();
    hotKeyAndHook_.Remove();
    edgeTouches_.Stop();
    if (Toolbar) {
        Toolbar->RemoveTrayIcon();
    }
    Application.DestroyForms();
    Toolbar = nullptr;
}

} // namespace app
