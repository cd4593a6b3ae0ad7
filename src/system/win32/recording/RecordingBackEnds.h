#pragma once

#include "system/SpeakerMute.h"
#include "system/win32/Win32Keyboard.h"
#include "system/win32/Win32PowerPrimitives.h"
#include "system/win32/Win32Shell.h"
#include "system/win32/Win32SystemCommands.h"
#include "system/win32/Win32WaitableObjects.h"

// The Win32 back ends of a build for end-to-end tests: every final action is
// written to the action log instead of being carried out. Queries still go to
// the system, and the wake-up timer is really armed.
namespace sys {

class RecordingPowerPrimitives : public Win32PowerPrimitives {
public:
    std::int32_t CallLockWorkStation(EntryPoint function) override;
    bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    bool SetSystemPowerState(bool suspend, bool force) override;
};

class RecordingSystemCommands : public SystemCommands {
public:
    void StartScreenSaver(WindowId window) override;
    void TurnDisplayOff(WindowId window) override;
    void TurnDisplayOn() override;
};

class RecordingKeyboard : public Keyboard {
public:
    void PressVolumeMuteKey() override;
};

// The key is only recorded, so a device's state would never follow it: the
// toolbar keeps its own toggle, as where the system cannot tell.
class RecordingSpeakerMute : public SpeakerMute {
public:
    std::optional<bool> Muted() override { return std::nullopt; }
    void Watch(Changed, DefaultChanged) override {}
    void FollowDefault() override {}
    void Unwatch() override {}
};

class RecordingShell : public Shell {
public:
    void Open(WindowId owner, const std::wstring& address) override;
};

// The clock is the system's moved on by the seconds in the file that the environment
// variable ORVALIS_CLOCK_SHIFT names, read at every look, so that a test moves the
// program's time without touching the machine's.
class RecordingWaitableObjects : public Win32WaitableObjects {
public:
    FileTime LocalNow() override;
    FileTime UtcNow() const override;

protected:
    void TimerArmed(FileTime dueUtc) override;
    void TimerCancelled() override;
};

} // namespace sys
