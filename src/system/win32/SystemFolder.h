#pragma once

#include <string>

namespace sys {

// The system folder, such as C:\Windows\System32; empty when it cannot be had.
std::wstring SystemFolder();

} // namespace sys
