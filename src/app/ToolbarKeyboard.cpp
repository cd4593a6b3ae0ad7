#include "app/ToolbarKeyboard.h"

#include <utility>

#include "toolkit/Application.h"

namespace app {

ToolbarKeyboard::ToolbarKeyboard(toolkit::Form& toolbar, session::ToolbarSession& session,
                                 std::array<controls::RoundGlyphButton, CommandCount>& buttons,
                                 std::array<toolkit::Label, CommandCount>& captions,
                                 std::function<void(Command)> run,
                                 std::function<void(Command)> openMenu)
    : toolbar_(toolbar), session_(session), buttons_(buttons), captions_(captions),
      run_(std::move(run)), openMenu_(std::move(openMenu)),
      grid_(2, CommandCount, [this](int index) { return buttons_[index].Enabled(); }) {}

void ToolbarKeyboard::Take() {
    const WindowId foreground = toolbar_.GetApplication().GetPlatform().ForegroundWindow();
    if (foreground != toolbar_.Handle()) {
        focusReturn_ = foreground;
    }
    toolbar_.Activate();
    if (grid_.Focused() == ButtonGrid::None) {
        grid_.FocusFirst();
        Show(ButtonGrid::None);
    }
}

// Only while the toolbar has the focus: a window the user has gone to since keeps it.
void ToolbarKeyboard::GiveBack() {
    const WindowId previous = std::exchange(focusReturn_, 0);
    toolkit::Platform& platform = toolbar_.GetApplication().GetPlatform();
    if (previous && platform.ForegroundWindow() == toolbar_.Handle()) {
        platform.SetForegroundWindow(previous);
    }
    Drop();
}

void ToolbarKeyboard::Drop() {
    const int previous = grid_.Focused();
    grid_.Clear();
    Show(previous);
}

void ToolbarKeyboard::Show(int previous) {
    const int focused = grid_.Focused();
    if (focused == previous) {
        return;
    }
    if (previous != ButtonGrid::None) {
        buttons_[previous].SetFocused(false);
        captions_[previous].SetVisible(false);
    }
    if (focused != ButtonGrid::None) {
        buttons_[focused].SetFocused(true);
        captions_[focused].SetVisible(session_.Options.ShowHints);
        toolbar_.NotifyAccessible(toolkit::AccessibleChange::Focus, focused);
    }
}

void ToolbarKeyboard::KeyDown(toolkit::Key key, toolkit::ShiftState shift) {
    using toolkit::Key;
    const int focused = grid_.Focused();
    if (grid_.Move(key, shift)) {
        session_.AutoHide.Start();
        Show(focused);
    } else if (key == Key::Enter || key == Key::Space) {
        session_.AutoHide.Start();
        if (focused != ButtonGrid::None && buttons_[focused].Enabled()) {
            run_(Command(focused));
        }
    } else if (key == Key::ContextMenu) {
        session_.AutoHide.Start();
        if (focused != ButtonGrid::None && buttons_[focused].Enabled()) {
            openMenu_(Command(focused));
        }
    } else if (key == Key::Escape) {
        session_.AutoHide.Start();
        GiveBack();
    }
}

} // namespace app
