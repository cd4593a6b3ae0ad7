#pragma once

#include <string>

#include "base/WindowId.h"

namespace sys {

// What the user's shell opens for the program.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document or web address with the program the user chose for it,
    // shown normally; `owner` parents any message the shell shows. Silent on
    // failure.
    virtual void Open(WindowId owner, const std::wstring& address) = 0;
};

} // namespace sys
