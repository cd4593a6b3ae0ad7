#include "system/win32/Win32WaitableObjects.h"

#include <windows.h>

#include <functional>
#include <vector>

#include "win32/ScopedHandles.h"

namespace sys {

namespace {

// What every object of this back end hands to the wait: its handle, null when
// its creation failed.
class Win32Waitable {
public:
    explicit Win32Waitable(HANDLE handle) : handle_(handle) {}
    HANDLE Handle() const { return handle_.get(); }
    std::uintptr_t Key() const { return reinterpret_cast<std::uintptr_t>(Handle()); }

protected:
    ~Win32Waitable() = default;

private:
    win32::ScopedHandle handle_;
};

class Win32Event : public Event, public Win32Waitable {
public:
    Win32Event() : Win32Waitable(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    std::uintptr_t WaitKey() const override { return Key(); }
    bool Set() override { return ::SetEvent(Handle()) != 0; }
};

// What a timer tells its maker: armed for a due time (UTC), or cancelled while armed.
struct TimerReports {
    std::function<void(FileTime)> Armed;
    std::function<void()> Cancelled;
};

class Win32Timer : public WaitableTimer, public Win32Waitable {
public:
    explicit Win32Timer(TimerReports reports)
        : Win32Waitable(::CreateWaitableTimerW(nullptr, FALSE, nullptr)),
          reports_(std::move(reports)) {}
    std::uintptr_t WaitKey() const override { return Key(); }
    TimerArming Set(FileTime dueUtc, std::int32_t periodMs, bool resume) override {
        LARGE_INTEGER dueTime;
        dueTime.QuadPart = LONGLONG(dueUtc); // positive: an absolute time
        ::SetLastError(ERROR_SUCCESS);
        if (!::SetWaitableTimer(Handle(), &dueTime, periodMs, nullptr, nullptr, resume)) {
            return TimerArming::Failed;
        }
        // As documented: the call succeeds where the machine cannot be woken by
        // a timer, and says so only through the last error.
        const bool cannotWake = resume && ::GetLastError() == ERROR_NOT_SUPPORTED;
        armed_ = true;
        reports_.Armed(dueUtc);
        return cannotWake ? TimerArming::ArmedCannotWake : TimerArming::Armed;
    }
    bool Cancel() override {
        if (!::CancelWaitableTimer(Handle())) {
            return false;
        }
        if (armed_) {
            armed_ = false;
            reports_.Cancelled();
        }
        return true;
    }

private:
    TimerReports reports_;
    bool armed_ = false;
};

FileTime FromFileTime(const FILETIME& time) {
    return (FileTime(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME ToFileTime(FileTime time) {
    return {DWORD(time & 0xFFFFFFFFu), DWORD(time >> 32)};
}

} // namespace

std::unique_ptr<Event> Win32WaitableObjects::CreateAutoResetEvent() {
    return std::make_unique<Win32Event>();
}

std::unique_ptr<WaitableTimer> Win32WaitableObjects::CreateSynchronizationTimer() {
    return std::make_unique<Win32Timer>(TimerReports{
        [this](FileTime dueUtc) { TimerArmed(dueUtc); }, [this] { TimerCancelled(); }});
}

std::optional<std::size_t> Win32WaitableObjects::WaitForAny(std::span<Waitable* const> objects) {
    std::vector<HANDLE> handles;
    for (Waitable* object : objects) {
        handles.push_back(reinterpret_cast<HANDLE>(object->WaitKey()));
    }
    if (handles.empty() || handles.size() > MAXIMUM_WAIT_OBJECTS) {
        return std::nullopt;
    }
    const DWORD result =
        ::WaitForMultipleObjects(DWORD(handles.size()), handles.data(), FALSE, INFINITE);
    if (result >= WAIT_OBJECT_0 && result < WAIT_OBJECT_0 + handles.size()) {
        return result - WAIT_OBJECT_0;
    }
    return std::nullopt;
}

FileTime Win32WaitableObjects::LocalNow() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    FILETIME time{};
    ::SystemTimeToFileTime(&now, &time);
    return FromFileTime(time);
}

FileTime Win32WaitableObjects::UtcNow() const {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    return FromFileTime(now);
}

std::optional<FileTime> Win32WaitableObjects::LocalFileTimeToFileTime(FileTime local) {
    const FILETIME localTime = ToFileTime(local);
    FILETIME utc;
    if (!::LocalFileTimeToFileTime(&localTime, &utc)) {
        return std::nullopt;
    }
    return FromFileTime(utc);
}

std::wstring Win32WaitableObjects::TimeOfDayText(FileTime local) {
    const FILETIME time = ToFileTime(local);
    SYSTEMTIME parts;
    wchar_t text[64];
    if (!::FileTimeToSystemTime(&time, &parts) ||
        !::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &parts, nullptr, text,
                          int(std::size(text)))) {
        return {};
    }
    return text;
}

} // namespace sys
