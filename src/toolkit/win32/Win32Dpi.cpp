/*
 * Finds a window's DPI by the best means the system offers: GetDpiForWindow, then the monitor's
 * DPI from shcore.dll, then the screen's single DPI. Each step falls through to the next when its
 * call is absent or fails, so callers get a usable value on old systems too. Metrics follow the
 * same pattern, with scaling by hand as the fallback.
 */
#include "toolkit/win32/Win32Dpi.h"

#include "toolkit/Scale.h"
#include "win32/ScopedHandles.h"

namespace toolkit {

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using GetSystemMetricsForDpiCall = int(WINAPI*)(int, UINT);

constexpr int EffectiveDpi = 0; // MDT_EFFECTIVE_DPI

// Gives null where user32.dll has no such function, so each caller tests the result before
// calling.
template <class Call> Call User32Call(const char* name) {
    return reinterpret_cast<Call>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

UINT SystemDpi() {
    win32::WindowDC screen(nullptr);
    return screen ? UINT(::GetDeviceCaps(screen.get(), LOGPIXELSX)) : UINT(Scale::BaseDpi);
}

// Windows 8.1 has the monitor's DPI only in shcore.dll, which XP to 8 lack.
UINT MonitorDpi(HWND window) {
    // Loaded on first use and kept in a static, so later calls do not load it again.
    static const win32::ScopedModule shcore(
        ::LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    const auto getDpiForMonitor =
        shcore ? reinterpret_cast<GetDpiForMonitorCall>(
                     reinterpret_cast<void*>(::GetProcAddress(shcore.get(), "GetDpiForMonitor")))
               : nullptr;
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpiForMonitor &&
        SUCCEEDED(getDpiForMonitor(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST),
                                   EffectiveDpi, &dpiX, &dpiY))) {
        return dpiX;
    }
    return SystemDpi();
}

} // namespace

UINT WindowDpi(HWND window) {
    static const auto getDpiForWindow = User32Call<GetDpiForWindowCall>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow ? getDpiForWindow(window) : 0;
    return dpi != 0 ? dpi : MonitorDpi(window);
}

// In the fallback, a metric of 16 at a system DPI of 96 becomes 16 * 144 / 96 = 24 for 144 DPI.
int SystemMetricForDpi(int index, UINT dpi) {
    static const auto getSystemMetricsForDpi =
        User32Call<GetSystemMetricsForDpiCall>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi) {
        return getSystemMetricsForDpi(index, dpi);
    }
    // Without it the metrics are at the system DPI.
    return ::MulDiv(::GetSystemMetrics(index), int(dpi), int(SystemDpi()));
}

} // namespace toolkit
