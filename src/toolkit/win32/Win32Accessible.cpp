#include "toolkit/win32/Win32Accessible.h"

#include "win32/ComApartment.h"
#include "win32/SystemLibrary.h"

namespace toolkit {

namespace {

// Loaded when a screen reader first asks for a window's object, not at start.
win32::SystemLibrary& ActiveAccessibility() {
    static win32::SystemLibrary library(L"oleacc.dll");
    return library;
}

win32::SystemLibrary& OleAutomation() {
    static win32::SystemLibrary library(L"oleaut32.dll");
    return library;
}

LONG RoleOf(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::CheckBox:
        return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::PageTab:
        return ROLE_SYSTEM_PAGETAB;
    case AccessibleRole::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::PushButton:
        break;
    }
    return ROLE_SYSTEM_PUSHBUTTON;
}

LONG StateOf(const AccessibleElement& element) {
    const AccessibleState& state = element.State;
    LONG flags = element.Role == AccessibleRole::PageTab      ? STATE_SYSTEM_SELECTABLE
                 : element.Role == AccessibleRole::StaticText ? STATE_SYSTEM_READONLY
                                                              : STATE_SYSTEM_FOCUSABLE;
    const auto add = [&](bool on, LONG flag) {
        if (on) {
            flags |= flag;
        }
    };
    add(state.Unavailable, STATE_SYSTEM_UNAVAILABLE);
    add(state.Invisible, STATE_SYSTEM_INVISIBLE);
    add(state.Focused, STATE_SYSTEM_FOCUSED);
    add(state.Checked, STATE_SYSTEM_CHECKED);
    add(state.Selected, STATE_SYSTEM_SELECTED);
    return flags;
}

HRESULT Text(const std::wstring& text, BSTR* out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    static const auto allocate =
        OleAutomation().Find<decltype(::SysAllocStringLen)>("SysAllocStringLen");
    *out = allocate ? allocate(text.data(), UINT(text.size())) : nullptr;
    return *out ? S_OK : E_OUTOFMEMORY;
}

// What VariantInit does, without its library.
void Clear(VARIANT* out) {
    out->vt = VT_EMPTY;
}

void SetChildId(VARIANT* out, long id) {
    out->vt = VT_I4;
    out->lVal = id;
}

} // namespace

Win32Accessible::Win32Accessible(HWND window, WindowEvents& events)
    : window_(window), events_(&events) {
    // Screen readers reach the object through COM, marshalled to their process.
    win32::ComApartment::Enter();
    static const auto createStandard =
        ActiveAccessibility().Find<decltype(::CreateStdAccessibleObject)>(
            "CreateStdAccessibleObject");
    if (createStandard) {
        createStandard(window, OBJID_CLIENT, AccessibleInterfaceId,
                       reinterpret_cast<void**>(&standard_));
    }
}

LRESULT Win32Accessible::Result(WPARAM wParam) {
    static const auto result =
        ActiveAccessibility().Find<decltype(::LresultFromObject)>("LresultFromObject");
    if (!result) {
        return 0;
    }
    return result(AccessibleInterfaceId, wParam, this);
}

Win32Accessible::~Win32Accessible() {
    Disconnect();
}

void Win32Accessible::Disconnect() {
    events_ = nullptr;
    if (standard_) {
        standard_->Release();
        standard_ = nullptr;
    }
}

HRESULT Win32Accessible::GetTypeInfoCount(UINT* count) {
    if (!count) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT Win32Accessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT Win32Accessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT Win32Accessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
    return E_NOTIMPL;
}

std::vector<AccessibleElement> Win32Accessible::Elements() const {
    return events_ ? events_->ElementsRequested() : std::vector<AccessibleElement>{};
}

Win32Accessible::Target Win32Accessible::Find(const VARIANT& child) const {
    Target target;
    if (!events_ || !standard_) {
        target.Error = RPC_E_DISCONNECTED;
        return target;
    }
    if (child.vt != VT_I4) {
        target.Error = E_INVALIDARG;
        return target;
    }
    if (child.lVal == CHILDID_SELF) {
        target.Self = true;
        return target;
    }
    const std::vector<AccessibleElement> elements = Elements();
    if (child.lVal < 1 || child.lVal > long(elements.size())) {
        target.Error = E_INVALIDARG;
        return target;
    }
    target.Index = int(child.lVal - 1);
    target.Element = elements[target.Index];
    return target;
}

HRESULT Win32Accessible::get_accParent(IDispatch** parent) {
    if (!standard_) {
        return RPC_E_DISCONNECTED;
    }
    return standard_->get_accParent(parent);
}

HRESULT Win32Accessible::get_accChildCount(LONG* count) {
    if (!count) {
        return E_POINTER;
    }
    if (!events_) {
        return RPC_E_DISCONNECTED;
    }
    *count = LONG(Elements().size());
    return S_OK;
}

HRESULT Win32Accessible::get_accChild(VARIANT child, IDispatch** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    // The elements are simple: they have no object of their own.
    return target.Self ? E_INVALIDARG : S_FALSE;
}

HRESULT Win32Accessible::get_accName(VARIANT child, BSTR* name) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    return target.Self ? standard_->get_accName(child, name) : Text(target.Element.Name, name);
}

HRESULT Win32Accessible::get_accValue(VARIANT child, BSTR* value) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    return target.Self ? standard_->get_accValue(child, value) : Text({}, value);
}

HRESULT Win32Accessible::get_accDescription(VARIANT child, BSTR* description) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    return target.Self ? standard_->get_accDescription(child, description)
                       : Text(target.Element.Description, description);
}

HRESULT Win32Accessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) {
        return E_POINTER;
    }
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    if (target.Self) {
        return standard_->get_accRole(child, role);
    }
    SetChildId(role, RoleOf(target.Element.Role));
    return S_OK;
}

HRESULT Win32Accessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) {
        return E_POINTER;
    }
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    if (target.Self) {
        return standard_->get_accState(child, state);
    }
    SetChildId(state, StateOf(target.Element));
    return S_OK;
}

HRESULT Win32Accessible::get_accHelp(VARIANT child, BSTR* help) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    return target.Self ? standard_->get_accHelp(child, help) : Text({}, help);
}

HRESULT Win32Accessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    if (target.Self) {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    if (topic) {
        *topic = 0;
    }
    return Text({}, file);
}

HRESULT Win32Accessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    return target.Self ? standard_->get_accKeyboardShortcut(child, shortcut) : Text({}, shortcut);
}

HRESULT Win32Accessible::get_accFocus(VARIANT* child) {
    if (!child) {
        return E_POINTER;
    }
    Clear(child);
    if (!events_) {
        return RPC_E_DISCONNECTED;
    }
    if (::GetFocus() != window_) {
        return S_FALSE;
    }
    const std::vector<AccessibleElement> elements = Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].State.Focused) {
            SetChildId(child, long(i + 1));
            return S_OK;
        }
    }
    SetChildId(child, CHILDID_SELF);
    return S_OK;
}

HRESULT Win32Accessible::get_accSelection(VARIANT* children) {
    if (!children) {
        return E_POINTER;
    }
    Clear(children);
    if (!events_) {
        return RPC_E_DISCONNECTED;
    }
    const std::vector<AccessibleElement> elements = Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].State.Selected) {
            SetChildId(children, long(i + 1));
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT Win32Accessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    return target.Self ? standard_->get_accDefaultAction(child, action)
                       : Text(target.Element.DefaultAction, action);
}

HRESULT Win32Accessible::accSelect(LONG flags, VARIANT child) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    return target.Self ? standard_->accSelect(flags, child) : DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32Accessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                     VARIANT child) {
    if (!left || !top || !width || !height) {
        return E_POINTER;
    }
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    if (target.Self) {
        return standard_->accLocation(left, top, width, height, child);
    }
    const Rect& r = target.Element.Location;
    POINT origin{r.Left, r.Top};
    ::ClientToScreen(window_, &origin);
    *left = origin.x;
    *top = origin.y;
    *width = r.Right - r.Left;
    *height = r.Bottom - r.Top;
    return S_OK;
}

HRESULT Win32Accessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (!end) {
        return E_POINTER;
    }
    Clear(end);
    const Target target = Find(start);
    if (target.Error != S_OK) {
        return target.Error;
    }
    const long count = long(Elements().size());
    long next = 0;
    if (target.Self) {
        if (direction == NAVDIR_FIRSTCHILD) {
            next = 1;
        } else if (direction == NAVDIR_LASTCHILD) {
            next = count;
        } else {
            return standard_->accNavigate(direction, start, end);
        }
    } else if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT) {
        next = target.Index + 2;
    } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP || direction == NAVDIR_LEFT) {
        next = target.Index;
    } else {
        return E_INVALIDARG; // an element has no children
    }
    if (next < 1 || next > count) {
        return S_FALSE;
    }
    SetChildId(end, next);
    return S_OK;
}

HRESULT Win32Accessible::accHitTest(LONG left, LONG top, VARIANT* child) {
    if (!child) {
        return E_POINTER;
    }
    Clear(child);
    if (!events_ || !standard_) {
        return RPC_E_DISCONNECTED;
    }
    POINT at{left, top};
    ::ScreenToClient(window_, &at);
    const std::vector<AccessibleElement> elements = Elements();
    for (std::size_t i = elements.size(); i-- > 0;) {
        if (!elements[i].State.Invisible && elements[i].Location.Contains({at.x, at.y})) {
            SetChildId(child, long(i + 1));
            return S_OK;
        }
    }
    return standard_->accHitTest(left, top, child);
}

HRESULT Win32Accessible::accDoDefaultAction(VARIANT child) {
    const Target target = Find(child);
    if (target.Error != S_OK) {
        return target.Error;
    }
    if (target.Self) {
        return standard_->accDoDefaultAction(child);
    }
    // The action runs once the screen reader's call has returned: a command
    // may hide or close the window, or wait for other messages.
    return ::PostMessageW(window_, DefaultActionMessage, WPARAM(target.Index), 0)
               ? S_OK
               : HRESULT_FROM_WIN32(::GetLastError());
}

HRESULT Win32Accessible::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT Win32Accessible::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

} // namespace toolkit
