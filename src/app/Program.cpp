#include "app/Program.h"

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
    auto mutex = system_.Mutexes.CreateNamedMutex(L"Orvalis");
    if (!mutex.Handle || mutex.AlreadyExisted) {
        return false; // another copy runs: end silently
    }
    InstanceMutex = std::move(mutex.Handle);
    Application.Title = L"Orvalis";
    Form1 = &Application.CreateForm<TForm1>(State, system_);
    Form2 = &Application.CreateForm<TForm2>(*Form1);
    return true;
}

void Program::Run() {
    Application.Run();
}

void Program::End() {
    Application.DestroyForms();
    Form1 = nullptr;
    Form2 = nullptr;
}
