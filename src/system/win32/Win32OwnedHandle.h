#pragma once

#include "system/OwnedHandle.h"
#include "win32/ScopedHandles.h"

namespace sys {

// A kernel object handle held by the program.
class Win32OwnedHandle : public OwnedHandle {
public:
    explicit Win32OwnedHandle(HANDLE handle) : handle_(handle) {}
    HANDLE get() const { return handle_.get(); }

private:
    win32::ScopedHandle handle_;
};

} // namespace sys
