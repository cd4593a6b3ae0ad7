#pragma once

#include <string>

#include "system/PowerCalls.h"

// Enables one privilege of the process's access token. True when the system
// accepted the adjustment (which it also does for a privilege the token lacks).
bool EnablePrivilege(sys::PowerCalls& calls, const std::wstring& name);
