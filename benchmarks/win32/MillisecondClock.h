// The probes of the benchmarks time in milliseconds from the performance counter,
// which is steady and far finer than the tick count.
#pragma once

#include <windows.h>

inline double MillisecondsNow() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER value{};
        ::QueryPerformanceFrequency(&value);
        return value;
    }();
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    return 1000.0 * double(counter.QuadPart) / double(frequency.QuadPart);
}
