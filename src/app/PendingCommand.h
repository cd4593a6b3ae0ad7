#pragma once

#include <cstdint>
#include <optional>

#include "app/CommandLooks.h"
#include "system/FileTime.h"

namespace app {

// The choices of a power button's right-click menu that run its command later.
enum class Delay { Minutes15, Minutes30, Hour1, Hours2 };

// The due time `delay` from `nowUtc`, to the nearest whole minute, so that the
// time shown is the time the command runs.
sys::FileTime DueAfter(Delay delay, sys::FileTime nowUtc);

// The next local time of day at `hour`:`minute` after `localNow`: today if it is
// still to come, else tomorrow. Local, as `localNow`.
sys::FileTime NextTimeOfDay(sys::FileTime localNow, int hour, int minute);

// One power command set to run at a time of the system's clock, one at a time:
// a new one replaces it. The owner reads the clock on a timer of about a second
// and asks `Check` what to do. The due time is a point of the system's clock
// (UTC): a clock set forward or back moves it as the clock reads; a new time
// zone only shows it otherwise. A machine asleep runs no timer, so a check that
// finds the due time passed after a long gap of the steady tick count (which
// counts sleep too, and no clock change) means the machine slept across it: the
// command is missed, not run. Nothing here keeps the machine awake or wakes it.
class PendingCommand {
public:
    struct Pending {
        Command Of;
        sys::FileTime DueUtc;
        bool operator==(const Pending&) const = default;
    };
    enum class Step { None, Warn, Run, Missed };

    // The balloon comes this long before the due time.
    static constexpr sys::FileTime WarningAhead = 60 * sys::FileTimeTicksPerSecond;
    // Checks farther apart than this mean the machine was asleep: far above a
    // second's timer and any wait of the main thread.
    static constexpr std::uint32_t SleepGapMs = 20'000;

    const std::optional<Pending>& Current() const { return pending_; }
    // Replaces any pending command. `tickMs` is the steady tick count now.
    void Set(Command command, sys::FileTime dueUtc, std::uint32_t tickMs);
    void Cancel() { pending_.reset(); }
    // What is to happen with the clock and the tick count now: the warning once
    // within its minute (again after the clock went back out of it), or the
    // command's run or its miss, which end it.
    Step Check(sys::FileTime nowUtc, std::uint32_t tickMs);

private:
    std::optional<Pending> pending_;
    bool warned_ = false;
    std::uint32_t lastTick_ = 0;
};

} // namespace app
