#pragma once

#include <memory>
#include <optional>
#include <stop_token>

#include "app/EdgeTouchPost.h"
#include "app/HotKeyAndHook.h"
#include "app/ToolbarWindow.h"
#include "session/ToolbarSession.h"
#include "system/System.h"
#include "texts/Language.h"
#include "toolkit/Application.h"

namespace app {

// The whole program: single instance, start-up in its order, the two windows,
// the main loop and the end.
class Program {
public:
    Program(toolkit::Platform& platform, sys::System& system);
    // Destroys the forms while the session their handlers use still exists.
    ~Program();

    // Runs the program to its end and gives the exit code.
    int Main();

    // The steps of Main, apart so that a test can act between them.
    bool Start(); // false when another copy runs
    void Run();
    void End();

    toolkit::Application Application;
    session::ToolbarSession Session;
    ToolbarWindow* Toolbar = nullptr;

private:
    // From the hot key to the start-up shortcut; a step that fails ends it.
    void StartUp();
    // False, reported, when the settings file is there but cannot be read.
    bool LoadOptions();

    sys::System& system_;
    HotKeyAndHook hotKeyAndHook_;
    // From the hook's thread to the toolbar's dock.
    EdgeTouchPost edgeTouches_;
    std::optional<texts::LanguageInUse> language_; // Windows' display language's texts
    // Stopped at the end, so that start-up's last steps never reach a toolbar gone.
    std::stop_source lastSteps_;
};

} // namespace app
