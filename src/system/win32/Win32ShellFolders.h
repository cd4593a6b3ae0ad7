#pragma once

#include "system/ShellFolders.h"

namespace sys {

class Win32ShellFolders : public ShellFolders {
public:
    std::optional<std::wstring> SpecialFolderPath(int csidl, bool create) override;
};

} // namespace sys
