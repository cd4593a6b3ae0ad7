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

protected:
    ~Win32Waitable() = default;

private:
    win32::ScopedHandle handle_;
};

class Win32Event : public Event, public Win32Waitable {
public:
    Win32Event() : Win32Waitable(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    bool Set() override { return ::SetEvent(Handle()) != 0; }
};

class Win32Timer : public WaitableTimer, public Win32Waitable {
public:
    explicit Win32Timer(std::function<void(FileTime)> armed)
        : Win32Waitable(::CreateWaitableTimerW(nullptr, FALSE, nullptr)), armed_(std::move(armed)) {
    }
    bool Set(FileTime dueUtc, std::int32_t periodMs, bool resume) override {
        LARGE_INTEGER dueTime;
        dueTime.QuadPart = LONGLONG(dueUtc); // positive: an absolute time
        if (!::SetWaitableTimer(Handle(), &dueTime, periodMs, nullptr, nullptr, resume)) {
            return false;
        }
        armed_(dueUtc);
        return true;
    }
    bool Cancel() override { return ::CancelWaitableTimer(Handle()) != 0; }

private:
    std::function<void(FileTime)> armed_;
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
    return std::make_unique<Win32Timer>([this](FileTime dueUtc) { TimerArmed(dueUtc); });
}

std::optional<std::size_t> Win32WaitableObjects::WaitForAny(std::span<Waitable* const> objects) {
    std::vector<HANDLE> handles;
    for (Waitable* object : objects) {
        auto* waitable = dynamic_cast<const Win32Waitable*>(object);
        handles.push_back(waitable ? waitable->Handle() : nullptr);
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

std::optional<FileTime> Win32WaitableObjects::LocalFileTimeToFileTime(FileTime local) {
    const FILETIME localTime = ToFileTime(local);
    FILETIME utc;
    if (!::LocalFileTimeToFileTime(&localTime, &utc)) {
        return std::nullopt;
    }
    return FromFileTime(utc);
}

} // namespace sys
