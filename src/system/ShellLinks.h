#pragma once

#include <string>

#include "base/Failure.h"

namespace sys {

// The shell link object could not be made, so no shortcut can be written.
class ShellLinkError : public Failure {
public:
    using Failure::Failure;
};

// Shell shortcuts (.lnk files).
class ShellLinks {
public:
    virtual ~ShellLinks() = default;
    // Writes the shortcut at `linkPath`, replacing one that is there, to start
    // `target` in `workingDirectory`; nothing else is set. One that is already
    // just that is left as it is. Throws ShellLinkError when the shell link
    // object cannot be made; a shortcut that cannot be set up or saved is
    // simply not written.
    virtual void SaveShortcut(const std::wstring& linkPath, const std::wstring& target,
                              const std::wstring& workingDirectory) = 0;
};

} // namespace sys
