#pragma once

#include <memory>

#include "app/ToolbarWindow.h"
#include "settingswindow/SettingsWindow.h"
#include "state/ProgramState.h"
#include "system/System.h"
#include "toolkit/Application.h"

// The whole program: single instance, the two windows, the main loop.
class Program {
public:
    Program(toolkit::Platform& platform, sys::System& system);
    // Destroys the forms while the state their handlers use still exists.
    ~Program();

    // Runs the program to its end and gives the exit code.
    int Main();

    // The steps of Main, apart so that a test can act between them.
    bool Start(); // false when another copy runs
    void Run();
    void End();

    toolkit::Application Application;
    ProgramState State;
    ToolbarWindow* Toolbar = nullptr;
    SettingsWindow* SettingsForm = nullptr;

private:
    AllowedActions AllowedPowerActions();

    sys::System& system_;
    std::unique_ptr<sys::OwnedHandle> instanceMutex_; // closed only by the process's end
};
