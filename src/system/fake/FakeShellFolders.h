#pragma once

#include <map>

#include "system/ShellFolders.h"

namespace sys {

class FakeShellFolders : public ShellFolders {
public:
    std::optional<std::wstring> SpecialFolderPath(int csidl, bool) override {
        auto folder = Folders.find(csidl);
        if (folder == Folders.end()) {
            return std::nullopt;
        }
        return folder->second;
    }

    std::map<int, std::wstring> Folders; // a missing entry fails
};

} // namespace sys
