#pragma once

#include <string>

namespace toolkit {
class Form;
}

// What the settings window asks of the toolbar when it applies the options on
// hiding; the toolbar window implements it.
class ToolbarControl {
public:
    // The toolbar's own window, for its opacity and for placing the settings window.
    virtual toolkit::Form& Window() = 0;
    // Rewinds the auto-hide countdown to its full 3 s and lets it run.
    virtual void StartHideCountdown() = 0;
    // Auto-hide off: the toolbar fully on screen at its edge, the countdown stopped.
    virtual void ShowAtEdgeAndStopCountdown() = 0;
    // The start-up shortcut; creating it throws when the shell link object cannot be made.
    virtual void CreateStartupShortcut() = 0;
    virtual void RemoveStartupShortcut() = 0;
    virtual void SetTrayIconVisible(bool visible) = 0;

protected:
    ~ToolbarControl() = default;
};
