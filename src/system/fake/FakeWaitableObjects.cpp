#include "system/fake/FakeWaitableObjects.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace sys {

struct FakeWaitableObjects::State {
    struct Object {
        bool Valid = true;
        bool Signalled = false;
        bool Pending = false; // a timer armed and not yet due
        FileTime Due = 0;
        std::int32_t Period = 0;
        int TimerNumber = 0; // 0 for events
    };

    mutable std::mutex Mutex;
    std::condition_variable Changed;
    std::map<int, Object> Objects;
    int NextId = 1;
    int Timers = 0;
    FileTime Now = FileTimeFromCalendar(2024, 3, 5, 12, 0, 0, 250);
    std::int64_t LocalOffset = 0;
    bool Holding = false;
    std::vector<TimerCall> TimerCalls;
    std::vector<std::optional<std::size_t>> WaitResults;

    // Signals every armed timer that is due; a periodic one is armed again.
    void FireDueTimers() {
        for (auto& [id, object] : Objects) {
            if (object.Pending && object.Due <= Now) {
                object.Signalled = true;
                if (object.Period > 0) {
                    const FileTime period = FileTime(object.Period) * FileTimeTicksPerMillisecond;
                    while (object.Due <= Now) {
                        object.Due += period;
                    }
                } else {
                    object.Pending = false;
                }
            }
        }
        Changed.notify_all();
    }
};

class FakeWaitableObjects::FakeObject {
public:
    FakeObject(std::shared_ptr<State> state, bool valid, bool timer) : state_(std::move(state)) {
        std::lock_guard lock(state_->Mutex);
        id_ = state_->NextId++;
        auto& object = state_->Objects[id_];
        object.Valid = valid;
        if (timer) {
            object.TimerNumber = ++state_->Timers;
        }
    }
    ~FakeObject() {
        std::lock_guard lock(state_->Mutex);
        state_->Objects.erase(id_);
    }
    int Id() const { return id_; }

protected:
    std::shared_ptr<State> state_;
    int id_ = 0;
};

class FakeWaitableObjects::FakeEvent : public Event, public FakeObject {
public:
    FakeEvent(std::shared_ptr<State> state, bool valid)
        : FakeObject(std::move(state), valid, false) {}
    std::uintptr_t WaitKey() const override { return std::uintptr_t(Id()); }
    bool Set() override {
        std::lock_guard lock(state_->Mutex);
        auto& object = state_->Objects.at(id_);
        if (!object.Valid) {
            return false;
        }
        object.Signalled = true;
        state_->Changed.notify_all();
        return true;
    }
};

class FakeWaitableObjects::FakeTimer : public WaitableTimer, public FakeObject {
public:
    FakeTimer(std::shared_ptr<State> state, bool valid, bool failSetting, bool cannotWake)
        : FakeObject(std::move(state), valid, true), failSetting_(failSetting),
          cannotWake_(cannotWake) {}
    std::uintptr_t WaitKey() const override { return std::uintptr_t(Id()); }
    TimerArming Set(FileTime dueUtc, std::int32_t periodMs, bool resume) override {
        std::lock_guard lock(state_->Mutex);
        auto& object = state_->Objects.at(id_);
        const bool armed = object.Valid && !failSetting_;
        state_->TimerCalls.push_back(
            {"SetWaitableTimer", object.TimerNumber, dueUtc, periodMs, resume, armed});
        if (armed) {
            object.Signalled = false;
            object.Pending = true;
            object.Due = dueUtc;
            object.Period = periodMs;
            state_->FireDueTimers();
        }
        if (!armed) {
            return TimerArming::Failed;
        }
        return resume && cannotWake_ ? TimerArming::ArmedCannotWake : TimerArming::Armed;
    }
    bool Cancel() override {
        std::lock_guard lock(state_->Mutex);
        auto& object = state_->Objects.at(id_);
        state_->TimerCalls.push_back(
            {"CancelWaitableTimer", object.TimerNumber, 0, 0, false, object.Valid});
        object.Pending = false; // as on the system, a signalled timer stays signalled
        return object.Valid;
    }

private:
    bool failSetting_;
    bool cannotWake_;
};

FakeWaitableObjects::FakeWaitableObjects() : state_(std::make_shared<State>()) {}

FakeWaitableObjects::~FakeWaitableObjects() = default;

std::unique_ptr<Event> FakeWaitableObjects::CreateAutoResetEvent() {
    return std::make_unique<FakeEvent>(state_, !FailEventCreation);
}

std::unique_ptr<WaitableTimer> FakeWaitableObjects::CreateSynchronizationTimer() {
    return std::make_unique<FakeTimer>(state_, !FailTimerCreation, FailTimerSetting,
                                       TimersCannotWake);
}

std::optional<std::size_t> FakeWaitableObjects::WaitForAny(std::span<Waitable* const> objects) {
    std::vector<int> ids;
    for (Waitable* object : objects) {
        ids.push_back(int(object->WaitKey()));
    }
    std::unique_lock lock(state_->Mutex);
    State& state = *state_;
    for (int id : ids) {
        auto found = state.Objects.find(id);
        if (found == state.Objects.end() || !found->second.Valid) {
            state.WaitResults.push_back(std::nullopt);
            return std::nullopt;
        }
    }
    auto firstSignalled = [&]() -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (state.Objects.at(ids[i]).Signalled) {
                return i;
            }
        }
        return std::nullopt;
    };
    state.Changed.wait(lock, [&] { return !state.Holding && firstSignalled(); });
    const std::size_t index = *firstSignalled();
    state.Objects.at(ids[index]).Signalled = false;
    state.WaitResults.push_back(index);
    return index;
}

FileTime FakeWaitableObjects::LocalNow() {
    std::lock_guard lock(state_->Mutex);
    const FileTime local = state_->Now + state_->LocalOffset;
    return local - local % FileTimeTicksPerMillisecond;
}

std::optional<FileTime> FakeWaitableObjects::LocalFileTimeToFileTime(FileTime local) {
    std::lock_guard lock(state_->Mutex);
    return local - state_->LocalOffset;
}

// As a 24-hour clock writes it.
std::wstring FakeWaitableObjects::TimeOfDayText(FileTime local) {
    const FileTime minutes = local / (60 * FileTimeTicksPerSecond) % (24 * 60);
    const auto twoDigits = [](FileTime n) {
        return std::wstring{wchar_t(L'0' + n / 10), wchar_t(L'0' + n % 10)};
    };
    return twoDigits(minutes / 60) + L":" + twoDigits(minutes % 60);
}

void FakeWaitableObjects::SetClock(FileTime utcNow, std::int64_t localOffset) {
    std::lock_guard lock(state_->Mutex);
    state_->Now = utcNow;
    state_->LocalOffset = localOffset;
    state_->FireDueTimers();
}

void FakeWaitableObjects::Advance(std::chrono::milliseconds time) {
    std::lock_guard lock(state_->Mutex);
    state_->Now += FileTime(time.count()) * FileTimeTicksPerMillisecond;
    state_->FireDueTimers();
}

FileTime FakeWaitableObjects::UtcNow() const {
    std::lock_guard lock(state_->Mutex);
    return state_->Now;
}

void FakeWaitableObjects::HoldWaits() {
    std::lock_guard lock(state_->Mutex);
    state_->Holding = true;
}

void FakeWaitableObjects::ReleaseWaits() {
    std::lock_guard lock(state_->Mutex);
    state_->Holding = false;
    state_->Changed.notify_all();
}

std::vector<FakeWaitableObjects::TimerCall> FakeWaitableObjects::TimerCalls() const {
    std::lock_guard lock(state_->Mutex);
    return state_->TimerCalls;
}

int FakeWaitableObjects::TimersCreated() const {
    std::lock_guard lock(state_->Mutex);
    return state_->Timers;
}

std::vector<std::optional<std::size_t>> FakeWaitableObjects::WaitResults() const {
    std::lock_guard lock(state_->Mutex);
    return state_->WaitResults;
}

} // namespace sys
