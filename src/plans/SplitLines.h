#pragma once

#include <string>
#include <vector>

namespace plans {

// The lines of a command's output, numbered from 0.
using OutputLines = std::vector<std::wstring>;

// Cuts a text into lines at CR LF, a lone CR or a lone LF. A break at
// the very end adds no empty line; an empty text gives no lines.
OutputLines SplitLines(const std::wstring& text);

} // namespace plans
