#pragma once

#include <optional>
#include <string>

namespace sys {

// The shell's numbers for its special folders.
namespace Csidl {
constexpr int Personal = 5; // the user's Documents folder
constexpr int Startup = 7;  // the user's Startup folder
} // namespace Csidl

class ShellFolders {
public:
    virtual ~ShellFolders() = default;
    // The folder's path as the shell gives it; nothing when the shell fails.
    virtual std::optional<std::wstring> SpecialFolderPath(int csidl, bool create) = 0;
};

} // namespace sys
