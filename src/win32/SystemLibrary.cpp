/*
 * Loads the library at most once: tried_ is set before the attempt, so a failure is remembered as
 * null.
 */
#include "win32/SystemLibrary.h"

#include <string>

#include "win32/SystemFolder.h"

namespace win32 {

HMODULE SystemLibrary::Module() {
    if (!tried_) {
        tried_ = true;
        const std::wstring folder = SystemFolder();
        if (!folder.empty()) {
            module_ = ::LoadLibraryW((folder + L"\\" + name_).c_str());
        }
    }
    return module_;
}

} // namespace win32
