#include "app/Program.h"

#include "base/ProgramInfo.h"
#include "power/PowerManager.h"

Program::Program(toolkit::Platform& platform, sys::System& system)
    : Application(platform), system_(system) {}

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
        return false; // another copy runs: end silently
    }
    instanceMutex_ = std::move(mutex.Handle);
    Application.Title = ProgramName;
    Toolbar = &Application.CreateForm<ToolbarWindow>(State, system_);
    PowerManager& power = Toolbar->Commands().Manager();
    SettingsForm = &Application.CreateForm<SettingsWindow>(
        State, *Toolbar, system_,
        AllowedActions{power.IsSuspendAllowed(), power.IsHibernateAllowed()});
    Toolbar->SetSettingsWindow(SettingsForm);
    Toolbar->Commands().SetWakeDelayFields(SettingsForm);
    return true;
}

void Program::Run() {
    Application.Run();
}

void Program::End() {
    if (Toolbar) {
        // The settings window is destroyed first.
        Toolbar->SetSettingsWindow(nullptr);
        Toolbar->Commands().SetWakeDelayFields(nullptr);
    }
    Application.DestroyForms();
    Toolbar = nullptr;
    SettingsForm = nullptr;
}
