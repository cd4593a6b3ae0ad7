#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "system/FileTime.h"

namespace sys {

// A kernel object a thread can wait on. One whose creation failed still exists
// as an object, but every wait that includes it fails.
class Waitable {
public:
    virtual ~Waitable() = default;
    // What the back end that made the object waits on (its handle, its number), so that
    // it finds its own objects without run-time type information, which the Windows build
    // carries none of. 0 for an object no back end made: every wait that includes it fails.
    virtual std::uintptr_t WaitKey() const { return 0; }
};

// An unnamed event that resets itself when a wait takes it.
class Event : public Waitable {
public:
    virtual bool Set() = 0;
};

// What became of a request to arm a timer. A machine that cannot be woken by
// a timer still arms it, but its expiry will not bring the machine back.
enum class TimerArming { Failed, Armed, ArmedCannotWake };

// An unnamed timer that resets itself when a wait takes its expiry.
class WaitableTimer : public Waitable {
public:
    // Arms the timer for an absolute UTC due time; with a period it repeats
    // every `periodMs`; with `resume` its expiry brings the machine out of
    // stand-by or hibernation, where the machine allows that.
    virtual TimerArming Set(FileTime dueUtc, std::int32_t periodMs, bool resume) = 0;
    virtual bool Cancel() = 0;
};

// Events, waitable timers, waiting on several of them, and the clock they run on.
class WaitableObjects {
public:
    virtual ~WaitableObjects() = default;

    virtual std::unique_ptr<Event> CreateAutoResetEvent() = 0;
    virtual std::unique_ptr<WaitableTimer> CreateSynchronizationTimer() = 0;
    // Waits without a time-out until one of `objects` is signalled and gives its
    // index; when several are, the lowest. Nothing when the wait fails.
    virtual std::optional<std::size_t> WaitForAny(std::span<Waitable* const> objects) = 0;

    // The local date and time now, to the millisecond.
    virtual FileTime LocalNow() = 0;
    // The UTC date and time now.
    virtual FileTime UtcNow() const = 0;
    // Local time to UTC, by the offset from UTC in force now.
    virtual std::optional<FileTime> LocalFileTimeToFileTime(FileTime local) = 0;
    // A local time of day as the user's settings write it, hours and minutes.
    virtual std::wstring TimeOfDayText(FileTime local) = 0;
};

} // namespace sys
