#pragma once

#include "app/ProgramState.h"
#include "system/System.h"
#include "toolkit/Form.h"

// The toolbar window: a borderless, top-most tool window docked at a screen edge.
class TForm1 : public toolkit::Form {
public:
    static constexpr int ToolbarWidth = 125;
    static constexpr int ToolbarHeight = 430;
    static constexpr int HotKeyId = 0;

    TForm1(toolkit::Application& application, ProgramState& state, sys::System& system);

    void FormCreate(Component& Sender);
    void FormShow(Component& Sender);
    void FormDestroy(Component& Sender);

protected:
    void CreateParams(toolkit::CreateParams& Params) override;

private:
    ProgramState& state_;
    sys::System& system_;
};
