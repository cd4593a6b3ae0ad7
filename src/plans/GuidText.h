#pragma once

#include <optional>
#include <string>

#include "system/Guid.h"

namespace plans {

// A GUID as `powercfg` prints it: 8-4-4-4-12 lower-case hex digits, no braces.
std::wstring GuidText(const sys::Guid& guid);

// The GUID a printed one (hex letters in any case) stands for; none for any
// other text.
std::optional<sys::Guid> ParseGuidText(const std::wstring& text);

} // namespace plans
