// The reference for the settings-open benchmark: the two powercfg runs an open
// makes (the scheme list, then the active scheme's values), through the
// program's own runner, from a program that has no console either. Writes the
// milliseconds they took, together, into the file named by its first argument.
#include <windows.h>

#include <string>

#include "FileBytes.h"
#include "plans/PowercfgCommands.h"
#include "system/win32/Win32ConsoleRunner.h"

using namespace plans;

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return 2;
    }
    LARGE_INTEGER frequency{}, start{}, end{};
    ::QueryPerformanceFrequency(&frequency);
    sys::Win32ConsoleRunner runner;
    ::QueryPerformanceCounter(&start);
    const bool listed = !runner.RunCommandCapture(plans::powercfg::List(), {}).empty();
    // The scheme's text as the list gives it, with its trailing space.
    const auto query = plans::powercfg::QueryByGuid(L"381b4222-f694-41f0-9685-ff5bb260df2e ");
    const bool queried = query && !runner.RunCommandCapture(*query, {}).empty();
    ::QueryPerformanceCounter(&end);
    if (!listed || !queried) {
        return 1;
    }
    const double ms = 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
    return WriteFileBytes(argv[1], std::to_string(ms)) ? 0 : 1;
}
