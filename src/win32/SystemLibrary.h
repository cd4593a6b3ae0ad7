#pragma once

#include <windows.h>

namespace win32 {

// A library of the system folder that the program needs only for some of its
// work, loaded on its first use instead of at start and kept to the end. By its
// full path: a bare name would let a planted copy in the program's folder load.
// For the main thread.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* name) : name_(name) {}
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // The library's function of that name, or null when it or the library is missing.
    template <class Function> Function* Find(const char* name) {
        const HMODULE module = Module();
        return module ? reinterpret_cast<Function*>(
                            reinterpret_cast<void*>(::GetProcAddress(module, name)))
                      : nullptr;
    }

private:
    HMODULE Module();

    const wchar_t* name_;
    HMODULE module_ = nullptr;
    bool tried_ = false;
};

} // namespace win32
