/*
 * Ties Win32 resources to C++ scopes, so that leaving a scope, by an exception too, gives them
 * back. Scoped covers handles released by a single call and can be moved but not copied; the
 * aliases pair each handle type with its release function. Files, window contexts and selections
 * have classes of their own, because they need another invalid value or a second handle to undo.
 * Locals are released in reverse order of declaration, which users must arrange to suit GDI.
 */
#pragma once

#include <windows.h>

namespace win32 {

// Owns one Win32 handle and releases it with the matching call.
template <class Handle, auto Release, Handle Invalid = Handle{}> class Scoped {
public:
    Scoped() = default;
    explicit Scoped(Handle handle) : handle_(handle) {}
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    Scoped(Scoped&& other) noexcept : handle_(other.release()) {}
    // Taking the handle out first keeps a move to itself harmless: the wrapper is empty when reset
    // runs and gets its own handle back.
    Scoped& operator=(Scoped&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Scoped() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Invalid; }
    // Gives up ownership without releasing; from then on the caller has to.
    Handle release() {
        Handle handle = handle_;
        handle_ = Invalid;
        return handle;
    }
    void reset(Handle handle = Invalid) {
        if (handle_ != Invalid) {
            // The old handle stays readable through get() during this call, which window messages
            // sent by DestroyWindow depend on. Passing the handle already held would store it
            // after its release.
            Release(handle_);
        }
        handle_ = handle;
    }

private:
    Handle handle_ = Invalid;
};

inline void CloseKernelHandle(HANDLE handle) {
    ::CloseHandle(handle);
}
inline void DestroyWindowHandle(HWND window) {
    ::DestroyWindow(window);
}
// The object must not be selected into a device context at this point.
inline void DeleteGdiObject(HGDIOBJ object) {
    ::DeleteObject(object);
}
// For contexts the program created; one from GetDC goes back through WindowDC.
inline void DeleteDeviceContext(HDC dc) {
    ::DeleteDC(dc);
}
inline void ReleaseModule(HMODULE module) {
    ::FreeLibrary(module);
}

// Kernel objects: mutexes, events, timers, processes, pipes (null when invalid).
using ScopedHandle = Scoped<HANDLE, CloseKernelHandle>;
using ScopedWindow = Scoped<HWND, DestroyWindowHandle>;
using ScopedBitmap = Scoped<HBITMAP, DeleteGdiObject>;
using ScopedBrush = Scoped<HBRUSH, DeleteGdiObject>;
using ScopedPen = Scoped<HPEN, DeleteGdiObject>;
using ScopedFont = Scoped<HFONT, DeleteGdiObject>;
using ScopedMemoryDC = Scoped<HDC, DeleteDeviceContext>;
using ScopedModule = Scoped<HMODULE, ReleaseModule>;

// A file handle, whose invalid value is INVALID_HANDLE_VALUE, not null.
class ScopedFile {
public:
    explicit ScopedFile(HANDLE handle) : handle_(handle) {}
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;
    ~ScopedFile() {
        if (valid()) {
            ::CloseHandle(handle_);
        }
    }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes now, reporting whether the close succeeded.
    bool close() {
        // With nothing open this counts as success, so a second close returns true. The handle is
        // dropped even when closing fails, so the destructor does not try again.
        const bool closed = !valid() || ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// The device context of a window's client area, outside WM_PAINT.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(::GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (dc_) {
            ::ReleaseDC(window_, dc_);
        }
    }
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// Selects a GDI object into a device context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    // Puts the earlier object back, so the context must still exist here.
    ~SelectedObject() { ::SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace win32
