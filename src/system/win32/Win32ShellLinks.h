#pragma once

#include "system/ShellLinks.h"

namespace sys {

// The shell link object (IShellLinkW and IPersistFile), in the calling
// thread's COM apartment.
class Win32ShellLinks : public ShellLinks {
public:
    void SaveShortcut(const std::wstring& linkPath, const std::wstring& target,
                      const std::wstring& workingDirectory) override;
};

} // namespace sys
