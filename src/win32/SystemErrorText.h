#pragma once

#include <string>

namespace sys {

// The system's own text for an error code, such as "Access denied.".
std::wstring SystemErrorText(unsigned long error);

} // namespace sys
