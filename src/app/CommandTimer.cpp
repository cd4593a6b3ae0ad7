#include "app/CommandTimer.h"

#include <utility>

#include "texts/Texts.h"
#include "toolkit/Application.h"

namespace app {

namespace {

constexpr sys::FileTime Minute = 60 * sys::FileTimeTicksPerSecond;

const wchar_t* NameOf(Command command) {
    return texts::Get(*CommandLooks[int(command)].Hint);
}

std::wstring TwoDigits(int n) {
    return {wchar_t(L'0' + n / 10 % 10), wchar_t(L'0' + n % 10)};
}

} // namespace

CommandTimer::CommandTimer(toolkit::Form& toolbar, session::ToolbarSession& session,
                           sys::WaitableObjects& clock, toolkit::TrayIcon& tray,
                           std::function<void(Command)> run)
    : toolbar_(toolbar), session_(session), clock_(clock), tray_(tray), run_(std::move(run)),
      timer_(toolbar.GetApplication()) {
    timer_.SetEnabled(false);
    timer_.SetInterval(CheckIntervalMs);
    timer_.OnTimer = [this](toolkit::Component&) { Check(); };
    // The toolbar stays while its menu is open.
    menu_.OnClose = [this](toolkit::Component&) { session_.AutoHide.Release(); };
    tray_.OnBalloonClick = [this](toolkit::Component&) {
        if (warningShown_) {
            Cancel();
        }
    };
}

bool CommandTimer::CanWait(Command command) {
    return int(command) <= int(Command::ShutDown);
}

void CommandTimer::OpenMenu(Command command, toolkit::Point at) {
    if (!CanWait(command) || toolbar_.MenuOpen()) {
        return;
    }
    menu_.Clear();
    const auto add = [this](const std::wstring& caption, std::function<void()> chosen) {
        menu_.Add(caption).OnClick = [chosen = std::move(chosen)](toolkit::Component&) {
            chosen();
        };
    };
    add(texts::Plural(texts::TextId::InMinutes, 15),
        [=, this] { RunIn(command, Delay::Minutes15); });
    add(texts::Plural(texts::TextId::InMinutes, 30),
        [=, this] { RunIn(command, Delay::Minutes30); });
    add(texts::Plural(texts::TextId::InHours, 1), [=, this] { RunIn(command, Delay::Hour1); });
    add(texts::Plural(texts::TextId::InHours, 2), [=, this] { RunIn(command, Delay::Hours2); });
    add(texts::Get(texts::TextId::AtTimeMenu), [=, this] { AskTime(command, at); });
    if (const auto& pending = pending_.Current()) {
        add(texts::Format(texts::TextId::CancelPending, {NameOf(pending->Of), PendingTime()}),
            [this] { Cancel(); });
    }
    session_.AutoHide.Hold();
    toolbar_.Popup(menu_, at);
}

void CommandTimer::RunIn(Command command, Delay delay) {
    Schedule(command, DueAfter(delay, clock_.UtcNow()));
}

void CommandTimer::RunAt(Command command, int hour, int minute) {
    const sys::FileTime local = NextTimeOfDay(clock_.LocalNow(), hour, minute);
    if (const std::optional<sys::FileTime> utc = clock_.LocalFileTimeToFileTime(local)) {
        Schedule(command, *utc);
    }
}

void CommandTimer::Cancel() {
    pending_.Cancel();
    timer_.SetEnabled(false);
    warningShown_ = false;
    Changed();
}

void CommandTimer::Schedule(Command command, sys::FileTime dueUtc) {
    pending_.Set(command, dueUtc, toolbar_.GetApplication().GetPlatform().TickCount());
    timer_.SetEnabled(true);
    warningShown_ = false;
    Changed();
    // One chosen less than a minute ahead warns at once.
    Check();
}

void CommandTimer::Check() {
    const std::optional<PendingCommand::Pending> pending = pending_.Current();
    if (!pending) {
        return;
    }
    const std::wstring text = PendingText();
    switch (pending_.Check(clock_.UtcNow(), toolbar_.GetApplication().GetPlatform().TickCount())) {
    case PendingCommand::Step::None:
        // A new time zone shows the same moment at another time.
        if (text != shownText_) {
            Changed();
        }
        break;
    case PendingCommand::Step::Warn:
        tray_.ShowBalloon(text, texts::Get(texts::TextId::PendingSoonText));
        warningShown_ = true;
        break;
    case PendingCommand::Step::Run:
        timer_.SetEnabled(false);
        warningShown_ = false;
        Changed();
        run_(pending->Of);
        break;
    case PendingCommand::Step::Missed:
        timer_.SetEnabled(false);
        Changed();
        warningShown_ = false;
        tray_.ShowBalloon(texts::Format(texts::TextId::MissedTitle,
                                        {NameOf(pending->Of), LocalTimeText(pending->DueUtc)}),
                          texts::Get(texts::TextId::MissedText));
        break;
    }
}

// Beside the toolbar, level with the point where the menu opened; the field
// shows the next full hour.
void CommandTimer::AskTime(Command command, toolkit::Point at) {
    if (!dialog_) {
        dialog_ = &toolbar_.GetApplication().CreateForm<TimeOfDayDialog>(toolbar_,
                                                                         session_.TimeSeparator());
        dialog_->OnChosen = [this](int hour, int minute) { RunAt(dialogCommand_, hour, minute); };
        dialog_->OnShow = [this](toolkit::Component&) { session_.AutoHide.Hold(); };
        dialog_->OnHide = [this](toolkit::Component&) { session_.AutoHide.Release(); };
    }
    dialogCommand_ = command;
    const sys::FileTime local = clock_.LocalNow();
    const int nextHour = int(local / (60 * Minute) % 24 + 1) % 24;
    dialog_->Ask(NameOf(command), TwoDigits(nextHour) + session_.TimeSeparator() + L"00",
                 session_.DockedLeft, toolbar_.Top() + at.Y);
}

std::wstring CommandTimer::LocalTimeText(sys::FileTime utc) const {
    // The offset in force now, to the minute: the two clocks are read a moment apart.
    const std::int64_t offset = std::int64_t(clock_.LocalNow()) - std::int64_t(clock_.UtcNow());
    const std::int64_t minutes =
        (offset + (offset >= 0 ? 1 : -1) * std::int64_t(Minute / 2)) / std::int64_t(Minute);
    return clock_.TimeOfDayText(sys::FileTime(std::int64_t(utc) + minutes * std::int64_t(Minute)));
}

std::wstring CommandTimer::PendingTime() const {
    const auto& pending = pending_.Current();
    return pending ? LocalTimeText(pending->DueUtc) : std::wstring();
}

std::wstring CommandTimer::PendingText() const {
    const auto& pending = pending_.Current();
    return pending ? texts::Format(texts::TextId::PendingHint, {NameOf(pending->Of), PendingTime()})
                   : std::wstring();
}

void CommandTimer::Changed() {
    shownText_ = PendingText();
    if (OnChanged) {
        OnChanged();
    }
}

} // namespace app
