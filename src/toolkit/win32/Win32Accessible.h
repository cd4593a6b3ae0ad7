#pragma once

#include <windows.h>

#include <oleacc.h>

#include "toolkit/Platform.h"
#include "win32/ComObject.h"

namespace toolkit {

// Spelled out: taken from the import library, the IID can resolve to an import
// thunk, and marshalling to another process then fails with E_NOINTERFACE.
inline constexpr IID AccessibleInterfaceId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Asks the window to run a screen reader's default action on an element
// (wParam: its index) once the screen reader's call has returned.
inline constexpr UINT DefaultActionMessage = WM_APP + 20;

// The client area of a form as screen readers see it (Active Accessibility):
// its children, ids 1 to n, are the form's windowless controls as the form
// describes them; what concerns the client area itself is answered by the
// system's standard object for it.
class Win32Accessible final
    : public win32::ComObject<IAccessible, __uuidof(IDispatch), AccessibleInterfaceId> {
public:
    Win32Accessible(HWND window, WindowEvents& events);
    Win32Accessible(const Win32Accessible&) = delete;
    Win32Accessible& operator=(const Win32Accessible&) = delete;

    // The window is going: every later call fails as disconnected.
    void Disconnect();
    // The answer to WM_GETOBJECT that hands this object to the screen reader.
    LRESULT Result(WPARAM wParam);

    // IDispatch: screen readers call the interface's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    // IAccessible.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~Win32Accessible() override;

    // What a call is about: the client area itself, one element, or an id
    // that names nothing (or a window that is gone).
    struct Target {
        HRESULT Error = S_OK; // not S_OK: answer this
        bool Self = false;
        AccessibleElement Element;
        int Index = -1;
    };
    Target Find(const VARIANT& child) const;
    std::vector<AccessibleElement> Elements() const;

    HWND window_;
    WindowEvents* events_;
    IAccessible* standard_ = nullptr; // the system's object for the client area
};

} // namespace toolkit
