#pragma once

#include "toolkit/ContrastTheme.h"

namespace toolkit {

// High contrast and its colours as the system has them now.
ContrastTheme ReadSystemContrast();

} // namespace toolkit
