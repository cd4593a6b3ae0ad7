#include "app/Program.h"

#include "power/PowerManager.h"
#include "base/ProgramInfo.h"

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
    SettingsForm =
        &Application.CreateForm<SettingsWindow>(State, *Toolbar, system_, AllowedPowerActions());
    Toolbar->SetSettingsWindow(SettingsForm);
    return true;
}

// The power manager's answers, for the settings window's wake-up fields.
AllowedActions Program::AllowedPowerActions() {
    PowerManagerUnit unit;
    PowerManager manager(Application, unit, system_.Power, system_.Waitables);
    return {manager.IsSuspendAllowed(), manager.IsHibernateAllowed()};
}

void Program::Run() {
    Application.Run();
}

void Program::End() {
    if (Toolbar) {
        Toolbar->SetSettingsWindow(nullptr); // it is destroyed first
    }
    Application.DestroyForms();
    Toolbar = nullptr;
    SettingsForm = nullptr;
}
