#pragma once

#include "system/ShellFolders.h"

namespace sys {

class Win32ShellFolders : public ShellFolders {
public:
    std::optional<std::wstring> SpecialFolderPath(UserFolder folder, bool create) override;
};

} // namespace sys
