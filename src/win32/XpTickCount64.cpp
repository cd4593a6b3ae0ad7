// The thread runtime's timed waits import GetTickCount64, which XP's kernel32 lacks, so
// the 32-bit exe would not load there. This file, linked into that exe alone, answers
// the import itself: with the system's function where there is one, and on XP with the
// 32-bit tick count widened by counting its wraps.

#include <windows.h>

#include <atomic>

namespace {

constexpr ULONGLONG kWrap = 0x100000000ULL;

// Never goes back: a count below the last one answered has wrapped. Holds as long as it
// is asked at least once in each 49 days, which the runtime's waits do.
ULONGLONG WINAPI WidenedTickCount() {
    static std::atomic<ULONGLONG> last{0};
    ULONGLONG previous = last.load();
    for (;;) {
        ULONGLONG now = (previous & ~(kWrap - 1)) | ::GetTickCount();
        if (now < previous) {
            now += kWrap;
        }
        if (last.compare_exchange_weak(previous, now)) {
            return now;
        }
    }
}

using TickCount64Function = ULONGLONG(WINAPI*)();

ULONGLONG WINAPI TickCount64() {
    static const TickCount64Function function = [] {
        const auto system = reinterpret_cast<TickCount64Function>(reinterpret_cast<void*>(
            ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "GetTickCount64")));
        return system ? system : &WidenedTickCount;
    }();
    return function();
}

} // namespace

// The import's own symbol: the linker takes it before kernel32's import library.
extern "C" [[gnu::used]] const TickCount64Function
    xpTickCount64Import __asm__("__imp__GetTickCount64@0") = &TickCount64;
