#pragma once

#include <optional>
#include <string>

namespace sys {

// The user's folders the program looks for.
enum class UserFolder { Documents, Startup };

class ShellFolders {
public:
    virtual ~ShellFolders() = default;
    // The folder's path as the shell gives it; nothing when the shell fails.
    virtual std::optional<std::wstring> SpecialFolderPath(UserFolder folder, bool create) = 0;
};

} // namespace sys
