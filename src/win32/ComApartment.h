#pragma once

#include <objbase.h>

namespace win32 {

// COM for the main thread, single-threaded apartment, entered on its first use
// rather than at start, so that ole32.dll loads only once something needs it
// (the start-up shortcut, the speaker, a screen reader). The one object the
// entry point holds leaves the apartment at the end.
class ComApartment {
public:
    ComApartment() = default;
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment();

    // Enters the apartment unless it is entered; false when it cannot be.
    static bool Enter();
    // An in-process object of the system's, made in the apartment.
    static HRESULT CreateInstance(const CLSID& type, const IID& wanted, void** object);
};

} // namespace win32
