#pragma once

#include "settingswindow/ToolbarControl.h"
#include "state/ProgramState.h"
#include "system/System.h"
#include "toolkit/Form.h"

// The toolbar window: a borderless, top-most tool window docked at a screen edge.
class ToolbarWindow : public toolkit::Form, public ToolbarControl {
public:
    static constexpr int ToolbarWidth = 125;
    static constexpr int ToolbarHeight = 430;
    static constexpr int HotKeyId = 0;

    ToolbarWindow(toolkit::Application& application, ProgramState& state, sys::System& system);

    void FormCreate(Component& sender);
    void FormShow(Component& sender);
    void FormDestroy(Component& sender);

    // What the settings window applies on hiding; the countdown's timer, the
    // start-up shortcut and the tray icon come with the toolbar's own work.
    toolkit::Form& Window() override { return *this; }
    void StartHideCountdown() override;
    void ShowAtEdgeAndStopCountdown() override;
    void CreateStartupShortcut() override {}
    void RemoveStartupShortcut() override {}
    void SetTrayIconVisible(bool) override {}

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    ProgramState& state_;
    sys::System& system_;
};
