/*
 * Works out when a delayed power command falls due and tells its owner, check by check, what to do
 * about it. Set starts a fresh wait; Check compares the clock with the due time and the tick count
 * with the previous check's.
 */
#include "app/PendingCommand.h"

namespace app {

namespace {

constexpr sys::FileTime Minute = 60 * sys::FileTimeTicksPerSecond;
constexpr sys::FileTime Day = 24 * 60 * Minute;

int MinutesOf(Delay delay) {
    switch (delay) {
    case Delay::Minutes15:
        return 15;
    case Delay::Minutes30:
        return 30;
    case Delay::Hour1:
        return 60;
    case Delay::Hours2:
        return 120;
    }
    return 0;
}

} // namespace

sys::FileTime DueAfter(Delay delay, sys::FileTime nowUtc) {
    const sys::FileTime due = nowUtc + MinutesOf(delay) * Minute;
    // Adding half a minute before the whole division rounds to the nearest minute: 10:07:40 plus
    // 15 minutes is 10:22:40, which becomes 10:23.
    return (due + Minute / 2) / Minute * Minute;
}

sys::FileTime NextTimeOfDay(sys::FileTime localNow, int hour, int minute) {
    const sys::FileTime today = localNow - localNow % Day + (hour * 60 + minute) * Minute;
    // A time equal to now counts as past and gives tomorrow.
    return today > localNow ? today : today + Day;
}

void PendingCommand::Set(Command command, sys::FileTime dueUtc, std::uint32_t tickMs) {
    pending_ = Pending{command, dueUtc};
    warned_ = false;
    lastTick_ = tickMs;
}

PendingCommand::Step PendingCommand::Check(sys::FileTime nowUtc, std::uint32_t tickMs) {
    if (!pending_) {
        return Step::None;
    }
    // Unsigned, so that the tick count's wrap after 49 days counts right.
    const std::uint32_t gap = tickMs - lastTick_;
    lastTick_ = tickMs;
    // Tested before the warning, so an overdue command never warns; the reset makes Run or Missed
    // come once.
    if (nowUtc >= pending_->DueUtc) {
        pending_.reset();
        return gap > SleepGapMs ? Step::Missed : Step::Run;
    }
    if (pending_->DueUtc - nowUtc > WarningAhead) {
        warned_ = false;
        return Step::None;
    }
    if (warned_) {
        return Step::None;
    }
    warned_ = true;
    return Step::Warn;
}

} // namespace app
