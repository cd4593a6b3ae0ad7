#include "toolkit/win32/Win32Child.h"

#include <vector>

#include "base/Failure.h"
#include "texts/Texts.h"
#include "toolkit/Scale.h"
#include "toolkit/win32/Win32Dpi.h"
#include "toolkit/win32/Win32Keys.h"
#include "win32/SystemErrorText.h"

namespace toolkit {

namespace {

constexpr wchar_t ChildProperty[] = L"OrvalisChild";
// Reports a lost focus once the change is over, so that what the control does
// about it (a message box, taking the focus back) does not run inside it.
constexpr UINT FocusLostMessage = WM_APP + 10;
// The drop-down part of a list, below its field, at 96 DPI.
constexpr int DropDownHeight = 200;

COLORREF ColorRefOf(Color color) {
    return RGB(RedOf(color), GreenOf(color), BlueOf(color));
}

// The list returns before the ES_ flags are added: each window class gives the low style bits its
// own meaning, so an edit flag would switch on something unrelated in a combo box.
DWORD StyleOf(const ChildParams& params) {
    DWORD style = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS;
    if (params.Visible) {
        style |= WS_VISIBLE;
    }
    if (!params.Enabled) {
        style |= WS_DISABLED;
    }
    if (params.Kind == ChildKind::DropDownList) {
        return style | CBS_DROPDOWNLIST | WS_VSCROLL;
    }
    style |= ES_AUTOHSCROLL;
    if (params.DigitsOnly) {
        style |= ES_NUMBER;
    }
    if (params.Alignment == HorizontalAlignment::Right) {
        style |= ES_RIGHT;
    } else if (params.Alignment == HorizontalAlignment::Center) {
        style |= ES_CENTER;
    }
    return style;
}

// With its drop-down part, at the parent's DPI.
int WindowHeight(HWND parent, ChildKind kind, int fieldHeight) {
    // A combo box takes its window height with the list part included. At 144 DPI the list part is
    // 200 * 144 / 96 = 300, so a field of 30 makes a window of 330.
    return fieldHeight + (kind == ChildKind::DropDownList
                              ? ::MulDiv(DropDownHeight, int(WindowDpi(parent)), Scale::BaseDpi)
                              : 0);
}

// The list's field: its text row fills the field but for the frame.
int FieldItemHeight(int fieldHeight) {
    // A field 30 high gets a text row of 24. The constructor and SetBounds both use this, so the
    // row keeps in step with the field.
    return fieldHeight - 6;
}

} // namespace

// Members are initialised in the order the class declares them, so background_ has to stay
// declared before brush_, which is made from it. The property is set before the procedure is
// swapped because SubclassProc uses the object it finds there without a null test.
Win32Child::Win32Child(HWND parent, const ChildParams& params, ChildEvents& events)
    : events_(events), kind_(params.Kind), textColor_(ColorRefOf(params.Font.Color)),
      background_(ColorRefOf(params.Background)), brush_(::CreateSolidBrush(background_)) {
    const Bounds& b = params.Bounds;
    // Screen readers name a control after the static text just before it in
    // the z-order, which a control created later lies below: a hidden one
    // carries the name, since the caption on screen is painted, not a window.
    if (!params.AccessibleName.empty()) {
        label_.reset(::CreateWindowExW(0, L"STATIC", params.AccessibleName.c_str(), WS_CHILD, 0, 0,
                                       0, 0, parent, nullptr, ::GetModuleHandleW(nullptr),
                                       nullptr));
    }
    const wchar_t* className = IsList() ? L"COMBOBOX" : L"EDIT";
    const DWORD exStyle = IsList() ? 0 : WS_EX_STATICEDGE; // a soft bevel, no border
    window_.reset(::CreateWindowExW(exStyle, className, L"", StyleOf(params), b.Left, b.Top,
                                    b.Width, WindowHeight(parent, params.Kind, b.Height), parent,
                                    nullptr, ::GetModuleHandleW(nullptr), nullptr));
    if (!window_) {
        throw Failure(texts::Format(texts::TextId::ControlNotCreated,
                                    {win32::SystemErrorText(::GetLastError())}));
    }
    SetFont(params.Font);
    if (!IsList()) {
        ::SendMessageW(window_.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                       MAKELPARAM(2, 2));
        if (params.MaxLength > 0) {
            ::SendMessageW(window_.get(), EM_LIMITTEXT, params.MaxLength, 0);
        }
    } else {
        ::SendMessageW(window_.get(), CB_SETITEMHEIGHT, WPARAM(-1), FieldItemHeight(b.Height));
    }
    ::SetPropW(window_.get(), ChildProperty, this);
    // Subclassed by hand, not through the common controls' helpers, whose library
    // the toolbar would otherwise load at start.
    controlProc_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
}

// The control's own procedure goes back before the property is removed, or a message in between
// would find no object. Both happen while window_ still holds the handle, so messages sent as the
// window is destroyed no longer reach this object.
Win32Child::~Win32Child() {
    if (window_) {
        ::SetWindowLongPtrW(window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
        ::RemovePropW(window_.get(), ChildProperty);
    }
}

Win32Child* Win32Child::FromHandle(HWND window) {
    return static_cast<Win32Child*>(::GetPropW(window, ChildProperty));
}

// SetBkColor covers the ground behind the characters and the returned brush the rest of the field,
// so both use the same colour. The brush stays owned by brush_; the caller must not delete it.
HBRUSH Win32Child::Colors(HDC dc) {
    ::SetTextColor(dc,
                   ::IsWindowEnabled(window_.get()) ? textColor_ : ::GetSysColor(COLOR_GRAYTEXT));
    ::SetBkColor(dc, background_);
    return brush_.get();
}

// The kind needs no test, since the CBN_ codes used here (1, 7 and 8) do not overlap with
// EN_CHANGE (0x0300). SetText on an edit field raises EN_CHANGE too, whereas SetItemIndex raises
// no CBN_SELCHANGE.
void Win32Child::Notified(WORD code) {
    if (code == CBN_SELCHANGE) {
        events_.ItemPicked();
    } else if (code == EN_CHANGE) {
        events_.TextChanged();
    } else if (code == CBN_DROPDOWN) {
        events_.ListOpened();
    } else if (code == CBN_CLOSEUP) {
        events_.ListClosed();
    }
}

// No exception may cross the system's call into this procedure, and noexcept would end the
// program. One thrown by a listener is dropped here, and the control then gets the message as
// usual.
LRESULT CALLBACK Win32Child::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) noexcept {
    Win32Child* self = FromHandle(window);
    try {
        return self->OnMessage(message, wParam, lParam);
    } catch (...) {
        return self->PassOn(message, wParam, lParam);
    }
}

LRESULT Win32Child::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(controlProc_, window_.get(), message, wParam, lParam);
}

LRESULT Win32Child::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_.get();
    switch (message) {
    case WM_KEYDOWN: {
        const Key key = KeyOf(wParam);
        const bool listOpen = IsList() && ::SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0);
        if (key != Key::Other && !listOpen && events_.KeyPressed(key, HeldModifiers())) {
            return 0;
        }
        break;
    }
    case WM_CHAR:
        if (wParam == L'\t' || wParam == VK_ESCAPE || wParam == L'\r') {
            return 0; // dealt with as keys; the edit field would only beep
        }
        if (!IsList() && events_.CharTyped(static_cast<wchar_t>(wParam))) {
            return 0;
        }
        break;
    case WM_SETFOCUS: {
        const LRESULT result = PassOn(message, wParam, lParam);
        events_.FocusChanged(FocusChange::Gained);
        return result;
    }
    case WM_KILLFOCUS:
        ::PostMessageW(window, FocusLostMessage, 0, 0);
        break;
    case FocusLostMessage:
        if (HWND now = ::GetFocus(); now != window) {
            const bool within =
                now && ::GetAncestor(now, GA_ROOT) == ::GetAncestor(window, GA_ROOT);
            events_.FocusChanged(within ? FocusChange::MovedWithinWindow : FocusChange::LeftWindow);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (!trackingLeave_) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
            trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
        }
        events_.PointerMoved();
        break;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        events_.PointerLeft();
        break;
    default:
        break;
    }
    return PassOn(message, wParam, lParam);
}

WindowId Win32Child::Handle() const {
    return reinterpret_cast<WindowId>(window_.get());
}

// The list part is worked out from the parent's DPI at the time of the call, so bounds must be set
// again after a DPI change even if the field keeps its size.
void Win32Child::SetBounds(const Bounds& b) {
    ::SetWindowPos(window_.get(), nullptr, b.Left, b.Top, b.Width,
                   WindowHeight(::GetParent(window_.get()), kind_, b.Height),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsList()) {
        ::SendMessageW(window_.get(), CB_SETITEMHEIGHT, WPARAM(-1), FieldItemHeight(b.Height));
    }
}

void Win32Child::SetFont(const Font& font) {
    // A negative height asks for the character height without internal leading; a positive one
    // would mean the whole cell and give smaller letters.
    win32::ScopedFont made(::CreateFontW(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                         CLEARTYPE_QUALITY, DEFAULT_PITCH, font.Name.c_str()));
    // The control draws with the old font until it has the new one.
    ::SendMessageW(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(made.get()), TRUE);
    font_ = std::move(made);
}

void Win32Child::SetVisible(bool visible) {
    ::ShowWindow(window_.get(), visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Child::SetEnabled(bool enabled) {
    ::EnableWindow(window_.get(), enabled);
}

void Win32Child::Focus() {
    ::SetFocus(window_.get());
}

bool Win32Child::Focused() const {
    return ::GetFocus() == window_.get();
}

std::wstring Win32Child::Text() const {
    // The extra place is for the terminating null. The length query may overestimate, so the
    // string is cut to what the second call really copied.
    std::vector<wchar_t> buffer(::GetWindowTextLengthW(window_.get()) + 1);
    const int length = ::GetWindowTextW(window_.get(), buffer.data(), int(buffer.size()));
    return std::wstring(buffer.data(), length);
}

void Win32Child::SetText(const std::wstring& text) {
    ::SetWindowTextW(window_.get(), text.c_str());
}

std::pair<int, int> Win32Child::Selection() const {
    // The positions are fetched through pointers because the message's return value has only 16
    // bits for each.
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(window_.get(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return {int(start), int(end)};
}

// The control's own conventions apply: 0 and -1 select everything, and a start of -1 removes the
// selection.
void Win32Child::SetSelection(int start, int end) {
    ::SendMessageW(window_.get(), EM_SETSEL, start, end);
}

void Win32Child::ClearItems() {
    ::SendMessageW(window_.get(), CB_RESETCONTENT, 0, 0);
}

// StyleOf sets no CBS_SORT, so items are appended and their indexes follow the order of the calls.
void Win32Child::AddItem(const std::wstring& text) {
    ::SendMessageW(window_.get(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int Win32Child::ItemCount() const {
    return int(::SendMessageW(window_.get(), CB_GETCOUNT, 0, 0));
}

std::wstring Win32Child::Item(int index) const {
    const LRESULT length = ::SendMessageW(window_.get(), CB_GETLBTEXTLEN, index, 0);
    // An index out of range gives an empty string, just as an item without text does.
    if (length == CB_ERR) {
        return {};
    }
    std::vector<wchar_t> buffer(length + 1);
    ::SendMessageW(window_.get(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    return std::wstring(buffer.data(), length);
}

int Win32Child::ItemIndex() const {
    const LRESULT index = ::SendMessageW(window_.get(), CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : int(index);
}

// An index of -1 clears the selection, so a value from ItemIndex can be passed back unchanged.
void Win32Child::SetItemIndex(int index) {
    ::SendMessageW(window_.get(), CB_SETCURSEL, index, 0);
}

} // namespace toolkit
