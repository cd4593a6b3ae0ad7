#include "system/win32/Win32NamedMutexes.h"

#include "system/win32/Win32OwnedHandle.h"

namespace sys {

NamedMutex Win32NamedMutexes::CreateNamedMutex(const std::wstring& name) {
    HANDLE handle = ::CreateMutexW(nullptr, FALSE, name.c_str());
    const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
    NamedMutex mutex;
    if (handle) {
        mutex.Handle = std::make_unique<Win32OwnedHandle>(handle);
    }
    mutex.AlreadyExisted = existed;
    return mutex;
}

// Never closed: the process's end releases it, after everything else the
// program tears down, so that no second copy starts in its last moments.
void Win32NamedMutexes::KeepUntilProcessEnds(std::unique_ptr<OwnedHandle> handle) {
    static_cast<void>(handle.release());
}

} // namespace sys
