#pragma once

#include <objbase.h>

#include <atomic>

namespace win32 {

// The IUnknown part of a COM object of ours that implements Interface: the system may hold
// and release it on threads of its own, so the count is atomic, and the last Release deletes
// it. QueryInterface hands out Interface for IUnknown and for each of Ids.
template <class Interface, const IID&... Ids> class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        if (IsEqualIID(id, __uuidof(IUnknown)) || (IsEqualIID(id, Ids) || ...)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

protected:
    ComObject() = default; // with the creator's reference
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> references_ = 1;
};

} // namespace win32
