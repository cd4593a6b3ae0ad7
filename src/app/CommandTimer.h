#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/CommandLooks.h"
#include "app/PendingCommand.h"
#include "app/TimeOfDayDialog.h"
#include "session/ToolbarSession.h"
#include "system/WaitableObjects.h"
#include "toolkit/Form.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Timer.h"
#include "toolkit/TrayIcon.h"

namespace app {

// A power command run later, chosen from its button's right-click menu: "In 15
// minutes" ... "At a time…", and "Cancel" while one is pending. The pending
// command is read against the system's clock every second; a minute before its
// time a balloon at the tray icon says so, and a click on it cancels; at its
// time it runs as a click on its button would then. One missed by a sleep is
// told in a balloon. Nothing of it is stored: it ends with the program.
class CommandTimer {
public:
    static constexpr unsigned CheckIntervalMs = 1000;

    CommandTimer(toolkit::Form& toolbar, session::ToolbarSession& session,
                 sys::WaitableObjects& clock, toolkit::TrayIcon& tray,
                 std::function<void(Command)> run);

    // Stand By to Shut Down: the commands that can wait for a time.
    static bool CanWait(Command command);

    // Opens the command's menu at a point of the toolbar's client area.
    void OpenMenu(Command command, toolkit::Point at);
    toolkit::PopupMenu& Menu() { return menu_; }
    // The menu's choices, as its items make them.
    void RunIn(Command command, Delay delay);
    void RunAt(Command command, int hour, int minute);
    void Cancel();
    // Another balloon took the warning's place: a click on it cancels nothing.
    void NoticeShown() { warningShown_ = false; }
    // The dialog of "At a time…", once it was first asked for.
    TimeOfDayDialog* Dialog() const { return dialog_; }

    const std::optional<PendingCommand::Pending>& Pending() const { return pending_.Current(); }
    // "Shut Down at 23:00" while one is pending, else empty; its time alone.
    std::wstring PendingText() const;
    std::wstring PendingTime() const;

    // The pending command, or what is shown of it, changed.
    std::function<void()> OnChanged;

private:
    void Schedule(Command command, sys::FileTime dueUtc);
    void Check();
    void AskTime(Command command, toolkit::Point at);
    std::wstring LocalTimeText(sys::FileTime utc) const;
    void Changed();

    toolkit::Form& toolbar_;
    session::ToolbarSession& session_;
    sys::WaitableObjects& clock_;
    toolkit::TrayIcon& tray_;
    std::function<void(Command)> run_;
    PendingCommand pending_;
    toolkit::Timer timer_;
    toolkit::PopupMenu menu_;
    TimeOfDayDialog* dialog_ = nullptr;
    Command dialogCommand_ = Command::StandBy;
    // The balloon on view is the pending command's warning, whose click cancels it.
    bool warningShown_ = false;
    std::wstring shownText_;
};

} // namespace app
