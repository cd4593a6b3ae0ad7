#pragma once

#include <cstddef>
#include <string>

namespace plans {

// Where a GUID-shaped token (8-4-4-4-12 hex digits, no braces) starts in `text`
// at or after `from`, or npos. The token must not run on from a hex digit or a
// hyphen on either side.
std::size_t FindGuidToken(const std::wstring& text, std::size_t from = 0);

// The length of a GUID token as printed.
inline constexpr std::size_t GuidTokenLength = 36;

} // namespace plans
