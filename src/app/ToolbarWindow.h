#pragma once

#include "state/ProgramState.h"
#include "system/System.h"
#include "toolkit/Form.h"

// The toolbar window: a borderless, top-most tool window docked at a screen edge.
class ToolbarWindow : public toolkit::Form {
public:
    static constexpr int ToolbarWidth = 125;
    static constexpr int ToolbarHeight = 430;
    static constexpr int HotKeyId = 0;

    ToolbarWindow(toolkit::Application& application, ProgramState& state, sys::System& system);

    void FormCreate(Component& sender);
    void FormShow(Component& sender);
    void FormDestroy(Component& sender);

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    ProgramState& state_;
    sys::System& system_;
};
