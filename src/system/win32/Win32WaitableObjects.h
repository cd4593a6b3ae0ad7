#pragma once

#include "system/WaitableObjects.h"

namespace sys {

class Win32WaitableObjects : public WaitableObjects {
public:
    std::unique_ptr<Event> CreateAutoResetEvent() override;
    std::unique_ptr<WaitableTimer> CreateSynchronizationTimer() override;
    std::optional<std::size_t> WaitForAny(std::span<Waitable* const> objects) override;
    FileTime LocalNow() override;
    FileTime UtcNow() const override;
    std::optional<FileTime> LocalFileTimeToFileTime(FileTime local) override;
    std::wstring TimeOfDayText(FileTime local) override;

protected:
    // A timer made here was accepted by the system for this due time (UTC).
    virtual void TimerArmed(FileTime) {}
    // A timer made here was cancelled while armed.
    virtual void TimerCancelled() {}
};

} // namespace sys
