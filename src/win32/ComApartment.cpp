/*
 * Enters COM on demand and pairs that with one CoUninitialize in the destructor. The flag entered
 * is shared by the static calls and the destructor, so neither step is repeated while it stands.
 */
#include "win32/ComApartment.h"

#include "win32/SystemLibrary.h"

namespace win32 {

namespace {

SystemLibrary& Ole32() {
    static SystemLibrary library(L"ole32.dll");
    return library;
}

bool entered = false;

} // namespace

ComApartment::~ComApartment() {
    if (entered) {
        entered = false;
        Ole32().Find<decltype(::CoUninitialize)>("CoUninitialize")();
    }
}

bool ComApartment::Enter() {
    if (!entered) {
        const auto initialize = Ole32().Find<decltype(::CoInitializeEx)>("CoInitializeEx");
        // A failure leaves the flag false, so the next call tries again and the destructor
        // uninitializes nothing.
        entered = initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    }
    return entered;
}

HRESULT ComApartment::CreateInstance(const CLSID& type, const IID& wanted, void** object) {
    *object = nullptr;
    if (!Enter()) {
        return CO_E_NOTINITIALIZED;
    }
    const auto create = Ole32().Find<decltype(::CoCreateInstance)>("CoCreateInstance");
    return create ? create(type, nullptr, CLSCTX_INPROC_SERVER, wanted, object)
                  : CO_E_NOTINITIALIZED;
}

} // namespace win32
