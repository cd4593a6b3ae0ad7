// Measures how long the system holds the probe's own pointer moves, which is
// how long the low-level mouse hooks installed on the desktop take to answer:
// pointer_probe STOP_FILE RESULT_FILE moves the pointer one pixel right and
// back every few milliseconds with SendInput until STOP_FILE exists; then
// writes "<slowest move in ms> <moves>" into RESULT_FILE, which it makes at its
// first move, so that a caller can wait for the probe to begin. An injected move
// returns only once every low-level mouse hook has answered it, so the slowest
// return bounds the longest delay a hook added to a pointer event.
#include <windows.h>

#include <algorithm>
#include <string>

#include "FileBytes.h"
#include "MillisecondClock.h"

namespace {

constexpr DWORD PauseMs = 5;

bool MovePointer(LONG dx) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    return ::SendInput(1, &input, sizeof input) == 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        return 2;
    }
    double slowest = 0;
    long moves = 0;
    LONG dx = 1;
    while (::GetFileAttributesW(argv[1]) == INVALID_FILE_ATTRIBUTES) {
        const double sent = MillisecondsNow();
        if (!MovePointer(dx)) {
            return 1;
        }
        slowest = std::max(slowest, MillisecondsNow() - sent);
        if (++moves == 1 && !WriteFileBytes(argv[2], "0 0")) {
            return 1; // the file says the probe has begun
        }
        dx = -dx;
        ::Sleep(PauseMs);
    }
    return WriteFileBytes(argv[2], std::to_string(slowest) + " " + std::to_string(moves)) ? 0 : 1;
}
