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
