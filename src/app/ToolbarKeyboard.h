#pragma once

#include <array>
#include <functional>

#include "app/ButtonGrid.h"
#include "app/CommandLooks.h"
#include "controls/RoundGlyphButton.h"
#include "session/ToolbarSession.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

namespace app {

// The keyboard on the toolbar: which button has the focus, shown by its mark
// and caption, the keys that move it and run the button, and the way back to
// the window that had the keyboard before. Every key the toolbar takes starts
// the countdown again from its full count.
class ToolbarKeyboard {
public:
    ToolbarKeyboard(toolkit::Form& toolbar, session::ToolbarSession& session,
                    std::array<controls::RoundGlyphButton, CommandCount>& buttons,
                    std::array<toolkit::Label, CommandCount>& captions,
                    std::function<void(Command)> run, std::function<void(Command)> openMenu);

    int Focused() const { return grid_.Focused(); }
    // The toolbar takes the keyboard, the focus on its first enabled button.
    void Take();
    // Back to the window that had the keyboard, while the toolbar still has it.
    void GiveBack();
    // The window lost the keyboard: no button shows the focus.
    void Drop();
    void KeyDown(toolkit::Key key, toolkit::ShiftState shift);

private:
    // The focus mark and caption move from the button focused before to the one now.
    void Show(int previous);

    toolkit::Form& toolbar_;
    session::ToolbarSession& session_;
    std::array<controls::RoundGlyphButton, CommandCount>& buttons_;
    std::array<toolkit::Label, CommandCount>& captions_;
    std::function<void(Command)> run_;
    // The menu key or Shift+F10: the focused button's menu.
    std::function<void(Command)> openMenu_;
    ButtonGrid grid_;
    // The window that had the keyboard focus before the toolbar took it.
    WindowId focusReturn_ = 0;
};

} // namespace app
