#pragma once

#include <windows.h>

namespace toolkit {

// The DPI calls of newer Windows, looked up at run time so that the program
// still starts on XP; where they are missing, the system's one DPI holds.

// The DPI of the monitor a window is on.
UINT WindowDpi(HWND window);
// A system metric (SM_CXSMICON ...) at a DPI.
int SystemMetricForDpi(int index, UINT dpi);

} // namespace toolkit
