#pragma once

#include <string>

namespace sys {

// Appends one line (UTF-8) to the action log: the file named by the
// environment variable ORVALIS_ACTION_LOG, else actions.log beside the
// executable. The file is opened, appended to and closed for each line.
void AppendAction(const std::wstring& line);

} // namespace sys
