#pragma once

#include "base/Failure.h"

namespace sys {

// A file operation failed; the text names the file and the system's reason.
class IoError : public Failure {
public:
    IoError(std::wstring message, unsigned long systemError)
        : Failure(std::move(message)), systemError_(systemError) {}
    unsigned long SystemError() const { return systemError_; }

private:
    unsigned long systemError_;
};

} // namespace sys
