#include "system/win32/recording/RecordingBackEnds.h"

#include <windows.h>

#include <string>

#include "base/DecimalText.h"
#include "system/win32/recording/ActionLog.h"

namespace sys {

namespace {

std::wstring Flag(bool value) {
    return value ? L"1" : L"0";
}

std::int64_t ClockShift() {
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"ORVALIS_CLOCK_SHIFT", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return 0;
    }
    const HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0;
    }
    char text[32] = {};
    DWORD read = 0;
    ::ReadFile(file, text, sizeof text - 1, &read, nullptr);
    ::CloseHandle(file);
    std::int64_t seconds = 0;
    const bool negative = text[0] == '-';
    for (const char* c = text + (negative ? 1 : 0); *c >= '0' && *c <= '9'; ++c) {
        seconds = seconds * 10 + (*c - '0');
    }
    return (negative ? -seconds : seconds) * std::int64_t(FileTimeTicksPerSecond);
}

} // namespace

std::int32_t RecordingPowerPrimitives::CallLockWorkStation(EntryPoint) {
    AppendAction(L"LockWorkStation");
    return TRUE;
}

bool RecordingPowerPrimitives::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    AppendAction(L"ExitWindowsEx " + DecimalText(flags) + L" " + DecimalText(reason));
    return true;
}

bool RecordingPowerPrimitives::SetSystemPowerState(bool suspend, bool force) {
    AppendAction(L"SetSystemPowerState " + Flag(suspend) + L" " + Flag(force));
    return true;
}

void RecordingSystemCommands::StartScreenSaver(WindowId) {
    AppendAction(L"ScreenSaver");
}

void RecordingSystemCommands::TurnDisplayOff(WindowId) {
    AppendAction(L"MonitorOff");
}

void RecordingSystemCommands::TurnDisplayOn() {
    AppendAction(L"DisplayOn");
}

void RecordingKeyboard::PressVolumeMuteKey() {
    AppendAction(L"VolumeMuteKey");
}

void RecordingShell::Open(WindowId, const std::wstring& address) {
    AppendAction(L"OpenHelpPage " + address);
}

FileTime RecordingWaitableObjects::LocalNow() {
    return FileTime(std::int64_t(Win32WaitableObjects::LocalNow()) + ClockShift());
}

FileTime RecordingWaitableObjects::UtcNow() const {
    return FileTime(std::int64_t(Win32WaitableObjects::UtcNow()) + ClockShift());
}

void RecordingWaitableObjects::TimerArmed(FileTime dueUtc) {
    const std::int64_t ticks = std::int64_t(dueUtc) - std::int64_t(UtcNow());
    const std::int64_t second = std::int64_t(FileTimeTicksPerSecond);
    // Rounded to whole seconds, halves away from zero.
    const std::int64_t seconds = (ticks + (ticks >= 0 ? second / 2 : -second / 2)) / second;
    AppendAction(L"WakeTimerArmed " + DecimalText(seconds));
}

void RecordingWaitableObjects::TimerCancelled() {
    AppendAction(L"WakeTimerCancelled");
}

} // namespace sys
