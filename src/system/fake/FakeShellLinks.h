#pragma once

#include <map>
#include <string>

#include "system/ShellLinks.h"

namespace sys {

// Shortcuts kept in memory by path.
class FakeShellLinks : public ShellLinks {
public:
    struct Shortcut {
        std::wstring Target;
        std::wstring WorkingDirectory;
        bool operator==(const Shortcut&) const = default;
    };

    void SaveShortcut(const std::wstring& linkPath, const std::wstring& target,
                      const std::wstring& workingDirectory) override {
        if (FailCreation) {
            throw ShellLinkError(L"The shell link object cannot be created.");
        }
        ++Saves;
        Shortcuts[linkPath] = {target, workingDirectory};
    }

    std::map<std::wstring, Shortcut> Shortcuts;
    int Saves = 0;
    bool FailCreation = false; // the shell link object cannot be made
};

} // namespace sys
