#pragma once

#include <cstdint>

// A window as the portable code sees it: an opaque number, 0 for none.
using WindowId = std::uintptr_t;
