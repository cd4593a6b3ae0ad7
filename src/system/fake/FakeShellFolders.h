#pragma once

#include <map>

#include "system/ShellFolders.h"

namespace sys {

class FakeShellFolders : public ShellFolders {
public:
    std::optional<std::wstring> SpecialFolderPath(UserFolder folder, bool) override {
        auto found = Folders.find(folder);
        if (found == Folders.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    std::map<UserFolder, std::wstring> Folders; // a missing entry fails
};

} // namespace sys
