// Measures how long a program's user-interface thread stays away from its
// message loop: message_probe CLASS TITLE STOP_FILE RESULT_FILE sends WM_NULL to
// the window every few milliseconds, each send waiting for the answer, until
// STOP_FILE exists; then writes "<slowest answer in ms> <answers>" into
// RESULT_FILE, which it makes at its first answer, so that a caller can wait
// for the probe to begin. A send waits for the window's thread to come back to
// its loop, so the slowest answer bounds the longest time it was away.
#include <windows.h>

#include <algorithm>
#include <string>

#include "FileBytes.h"
#include "MillisecondClock.h"

namespace {

constexpr UINT SendTimeoutMs = 60000;
constexpr DWORD PauseMs = 5;

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        return 2;
    }
    HWND window = ::FindWindowW(argv[1], argv[2]);
    if (!window) {
        return 1;
    }
    double slowest = 0;
    long answers = 0;
    while (::GetFileAttributesW(argv[3]) == INVALID_FILE_ATTRIBUTES) {
        const double sent = MillisecondsNow();
        DWORD_PTR result = 0;
        if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, SendTimeoutMs, &result)) {
            return 1; // the window is gone or never answered
        }
        slowest = std::max(slowest, MillisecondsNow() - sent);
        if (++answers == 1 && !WriteFileBytes(argv[4], "0 0")) {
            return 1; // the file says the probe has begun
        }
        ::Sleep(PauseMs);
    }
    return WriteFileBytes(argv[4], std::to_string(slowest) + " " + std::to_string(answers)) ? 0 : 1;
}
