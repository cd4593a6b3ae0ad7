#include <gtest/gtest.h>

#include "app/PendingCommand.h"

using namespace app;
using Step = PendingCommand::Step;

namespace {

constexpr sys::FileTime Second = sys::FileTimeTicksPerSecond;
constexpr sys::FileTime Minute = 60 * Second;
const sys::FileTime Noon = sys::FileTimeFromCalendar(2026, 10, 24, 12, 0, 0, 0);

// A pending command on a clock and a tick count that the test moves: each
// `Elapse` is time the program runs through, checking every second as its
// timer does; `Sleep` is time the machine is away, with no check until it is
// back.
struct Clock {
    sys::FileTime Utc = Noon;
    std::uint32_t Tick = 4'294'900'000u; // wraps within the first minutes
    PendingCommand Pending;
    std::vector<Step> Steps;

    void Elapse(sys::FileTime time) {
        for (sys::FileTime done = 0; done < time; done += Second) {
            Utc += Second;
            Tick += 1000;
            Check();
        }
    }
    void Sleep(sys::FileTime time) {
        Utc += time;
        Tick += std::uint32_t(time / sys::FileTimeTicksPerMillisecond);
        Check();
    }
    void Check() {
        if (const Step step = Pending.Check(Utc, Tick); step != Step::None) {
            Steps.push_back(step);
        }
    }
};

TEST(PendingCommand, EachDelayIsDueThatLongFromNowToTheNearestMinute) {
    const struct {
        Delay Of;
        sys::FileTime From;
        sys::FileTime Due;
    } cases[] = {
        {Delay::Minutes15, Noon, Noon + 15 * Minute},
        {Delay::Minutes30, Noon, Noon + 30 * Minute},
        {Delay::Hour1, Noon, Noon + 60 * Minute},
        {Delay::Hours2, Noon, Noon + 120 * Minute},
        {Delay::Minutes15, Noon + 29 * Second, Noon + 15 * Minute},
        {Delay::Minutes15, Noon + 30 * Second, Noon + 16 * Minute},
        {Delay::Hours2, Noon - 10 * Second + 250, Noon + 120 * Minute},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DueAfter(c.Of, c.From), c.Due) << int(c.Of) << " from " << (c.From - Noon);
    }
}

TEST(PendingCommand, ATimeOfDayIsItsNextComingToday) {
    const sys::FileTime tomorrow = Noon + 24 * 60 * Minute;
    const struct {
        sys::FileTime Now;
        int Hour, Minute;
        sys::FileTime Due;
    } cases[] = {
        {Noon, 23, 0, Noon + 11 * 60 * Minute},
        {Noon - Second, 12, 0, Noon},
        {Noon, 12, 0, tomorrow},               // its minute has begun: tomorrow's
        {Noon + 30 * Second, 12, 0, tomorrow}, //
        {Noon, 0, 0, Noon + 12 * 60 * Minute}, // midnight
        {Noon, 11, 59, tomorrow - Minute},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextTimeOfDay(c.Now, c.Hour, c.Minute), c.Due) << c.Hour << ":" << c.Minute;
    }
}

TEST(PendingCommand, WarnsOnceAMinuteAheadAndRunsAtItsDueTime) {
    Clock clock;
    clock.Pending.Set(Command::ShutDown, Noon + 15 * Minute, clock.Tick);
    clock.Elapse(14 * Minute - Second);
    EXPECT_TRUE(clock.Steps.empty());
    clock.Elapse(Second);
    EXPECT_EQ(clock.Steps, std::vector{Step::Warn});
    clock.Elapse(Minute - Second);
    EXPECT_EQ(clock.Steps, std::vector{Step::Warn});
    EXPECT_TRUE(clock.Pending.Current());
    clock.Elapse(Second);
    EXPECT_EQ(clock.Steps, (std::vector{Step::Warn, Step::Run}));
    EXPECT_FALSE(clock.Pending.Current());
    clock.Elapse(Minute);
    EXPECT_EQ(clock.Steps.size(), 2u);
}

TEST(PendingCommand, ANewChoiceReplacesThePendingOneAndACancelEndsIt) {
    Clock clock;
    clock.Pending.Set(Command::ShutDown, Noon + 2 * Minute, clock.Tick);
    clock.Elapse(Minute + 10 * Second); // warned for Shut Down
    clock.Pending.Set(Command::LockStation, Noon + 3 * Minute, clock.Tick);
    EXPECT_EQ(*clock.Pending.Current(),
              (PendingCommand::Pending{Command::LockStation, Noon + 3 * Minute}));
    clock.Elapse(49 * Second); // Shut Down's time passes: nothing
    EXPECT_EQ(clock.Steps, std::vector{Step::Warn});
    clock.Elapse(Minute + Second); // Lock Station warns afresh, then runs
    EXPECT_EQ(clock.Steps, (std::vector{Step::Warn, Step::Warn, Step::Run}));

    clock.Pending.Set(Command::Restart, clock.Utc + 5 * Minute, clock.Tick);
    clock.Pending.Cancel();
    clock.Elapse(6 * Minute);
    EXPECT_EQ(clock.Steps.size(), 3u);
}

// Sleep across the due time: missed, whichever way the machine comes back and
// however long it slept beyond a check's gap; a sleep that ends before it runs
// the command on time.
TEST(PendingCommand, ASleepAcrossTheDueTimeMissesItAndOneEndingBeforeRunsOnTime) {
    const struct {
        const char* Name;
        sys::FileTime Awake, Asleep;
        std::vector<Step> Steps;
    } cases[] = {
        {"asleep from 5 min to 1 h", 5 * Minute, 55 * Minute, {Step::Missed}},
        {"asleep in the warning minute",
         14 * Minute + 30 * Second,
         2 * Minute,
         {Step::Warn, Step::Missed}},
        {"asleep 21 s across it",
         14 * Minute + 50 * Second,
         21 * Second,
         {Step::Warn, Step::Missed}},
        {"asleep 5 min, back 4 min before", 6 * Minute, 5 * Minute, {Step::Warn, Step::Run}},
        {"back within the warning minute",
         6 * Minute,
         8 * Minute + 30 * Second,
         {Step::Warn, Step::Run}},
    };
    for (const auto& c : cases) {
        Clock clock;
        clock.Pending.Set(Command::Hibernate, Noon + 15 * Minute, clock.Tick);
        clock.Elapse(c.Awake);
        clock.Sleep(c.Asleep);
        clock.Elapse(20 * Minute);
        EXPECT_EQ(clock.Steps, c.Steps) << c.Name;
        EXPECT_FALSE(clock.Pending.Current()) << c.Name;
    }
}

// The due time is a time of the clock: set forward past it, the command runs
// at once, for no time went by asleep; set back, it runs when the clock reads
// its time again, and warns again a minute before.
TEST(PendingCommand, TheClockSetForwardOrBackMovesItsRun) {
    Clock forward;
    forward.Pending.Set(Command::LogOff, Noon + 30 * Minute, forward.Tick);
    forward.Elapse(10 * Second);
    forward.Utc += 2 * 60 * Minute;
    forward.Elapse(Second);
    EXPECT_EQ(forward.Steps, std::vector{Step::Run});

    Clock back;
    back.Pending.Set(Command::LogOff, Noon + 15 * Minute, back.Tick);
    back.Elapse(14 * Minute + 30 * Second);
    back.Utc -= 60 * Minute;
    back.Elapse(60 * Minute + 29 * Second);
    EXPECT_EQ(back.Steps, (std::vector{Step::Warn, Step::Warn}));
    back.Elapse(Second);
    EXPECT_EQ(back.Steps, (std::vector{Step::Warn, Step::Warn, Step::Run}));
}

} // namespace
