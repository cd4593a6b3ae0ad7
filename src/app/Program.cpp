#include "app/Program.h"

#include "base/ProgramInfo.h"

Program::Program(toolkit::Platform& platform, sys::System& system)
    : Application(platform), Session(Application, system), system_(system) {}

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
        // Another copy runs: it brings its toolbar back, and this one ends silently.
        Application.GetPlatform().CallRunningCopy(ProgramName);
        return false;
    }
    instanceMutex_ = std::move(mutex.Handle);
    Application.Title = ProgramName;
    // The settings window is made when it is first shown.
    Toolbar = &Application.CreateForm<ToolbarWindow>(Session, system_);
    return true;
}

void Program::Run() {
    Application.Run();
}

void Program::End() {
    // The last made first: the settings window, then the toolbar.
    Application.DestroyForms();
    Toolbar = nullptr;
}
