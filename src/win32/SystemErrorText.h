#pragma once

#include <string>

namespace win32 {

// The system's own text for an error code, such as "Access denied.".
std::wstring SystemErrorText(unsigned long error);

} // namespace win32
