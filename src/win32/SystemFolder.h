#pragma once

#include <string>

namespace win32 {

// The system folder, such as C:\Windows\System32; empty when it cannot be had.
std::wstring SystemFolder();

} // namespace win32
