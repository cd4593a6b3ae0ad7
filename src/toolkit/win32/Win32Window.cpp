/*
 * Carries one form's window between the system and the form's portable events. The window class
 * has to be registered first; the constructor then creates the window, and WindowProc ties the
 * handle to the object while creation is still under way. From then on OnMessage translates
 * messages into calls on `events_`, while the public methods act on the same handle in the other
 * direction. Painting runs through Paint or PaintNow, which share PaintBuffered. The flags for
 * pointer capture, leave tracking and closing link calls that arrive at different times, so the
 * order in which they are set matters.
 */
#include "toolkit/win32/Win32Window.h"

#include "base/Failure.h"
#include "texts/Texts.h"
#include "win32/SystemErrorText.h"

#include <windowsx.h>
#include <wtsapi32.h>

#include "toolkit/win32/GdiPaintDevice.h"
#include "toolkit/win32/SystemContrast.h"
#include "toolkit/win32/Win32Accessible.h"
#include "toolkit/win32/Win32Child.h"
#include "toolkit/win32/Win32Dpi.h"
#include "toolkit/win32/Win32Keys.h"
#include "win32/SystemLibrary.h"

namespace toolkit {

namespace {

// Registration and creation both use this name; CreateWindowExW fails for a class that is not
// registered yet.
constexpr wchar_t ClassName[] = L"OrvalisForm";

// Windows 8.1 and later; the headers for XP do not name it.
constexpr UINT DpiChangedMessage = 0x02E0;

// The coordinates are signed: with the pointer captured, or on a monitor left of the primary one,
// they can be negative. A plain LOWORD would turn -5 into 65531.
Point PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// Mouse messages carry the buttons and Shift and Ctrl as bits in wParam: 0x0005 is MK_LBUTTON with
// MK_SHIFT and gives Left and Shift.
ShiftState ShiftOf(WPARAM wParam) {
    ShiftState shift = ShiftState::None;
    const auto add = [&](bool on, ShiftState flag) {
        if (on) {
            shift = shift | flag;
        }
    };
    add(wParam & MK_SHIFT, ShiftState::Shift);
    add(wParam & MK_CONTROL, ShiftState::Ctrl);
    // Alt has no bit in wParam, so it is read from the keyboard state, where a negative value
    // means the key is down.
    add(::GetKeyState(VK_MENU) < 0, ShiftState::Alt);
    add(wParam & MK_LBUTTON, ShiftState::Left);
    add(wParam & MK_RBUTTON, ShiftState::Right);
    add(wParam & MK_MBUTTON, ShiftState::Middle);
    return shift;
}

// The session's notifications (lock, unlock): the toolbar's alone.
win32::SystemLibrary& TerminalServices() {
    // Constructed at the first call and then kept, so a program whose windows ask for no session
    // notifications never gets here.
    static win32::SystemLibrary library(L"wtsapi32.dll");
    return library;
}

} // namespace

// Must run before the first Win32Window is constructed. No background brush is set, as
// WM_ERASEBKGND is answered without erasing.
void Win32Window::RegisterWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The second press of a double click comes as its own message.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = ClassName;
    ::RegisterClassExW(&windowClass);
}

// `window_` is filled by WindowProc during CreateWindowExW, not from its return value. Messages
// already reach OnMessage before the constructor ends, so `events` must be able to take calls by
// then.
Win32Window::Win32Window(const CreateParams& params, WindowEvents& events) : events_(events) {
    DWORD exStyle = 0;
    if (params.ToolWindow) {
        exStyle |= WS_EX_TOOLWINDOW;
    }
    if (params.TopMost) {
        exStyle |= WS_EX_TOPMOST;
    }
    const Bounds& b = params.Bounds;
    // The last argument, `this`, comes back to WindowProc in WM_NCCREATE. Without WS_VISIBLE the
    // window starts hidden until SetVisible shows it.
    if (!::CreateWindowExW(exStyle, ClassName, params.Caption.c_str(), WS_POPUP | WS_CLIPCHILDREN,
                           b.Left, b.Top, b.Width, b.Height, reinterpret_cast<HWND>(params.Owner),
                           nullptr, ::GetModuleHandleW(nullptr), this)) {
        // A form without its window would run on unseen, holding the single instance.
        throw Failure(texts::Format(texts::TextId::WindowNotCreated,
                                    {params.Caption, win32::SystemErrorText(::GetLastError())}));
    }
    if (params.SessionNotifications) {
        // Looked up once for all windows. If the function is not found, or the call fails,
        // `sessionNotifications_` stays false, the window works without unlock messages, and the
        // destructor has nothing to unregister.
        static const auto registerNotifications =
            TerminalServices().Find<decltype(::WTSRegisterSessionNotification)>(
                "WTSRegisterSessionNotification");
        sessionNotifications_ =
            registerNotifications &&
            registerNotifications(window_.get(), NOTIFY_FOR_THIS_SESSION) != FALSE;
    }
}

Win32Window::~Win32Window() {
    // Set before anything is torn down: destroying the window still sends messages such as
    // WM_KILLFOCUS, and the form must not be told of a lost focus then. `window_` is the last
    // member declared, so it goes first, while the flags OnMessage reads still exist.
    closing_ = true;
    // Screen readers may hold references of their own, so the object can outlive this window. It
    // is cut off first, and only then is the reference kept here given up.
    if (accessible_) {
        accessible_->Disconnect();
        accessible_->Release();
    }
    // `window_` is empty if the system has already destroyed the window, because WM_NCDESTROY
    // releases it.
    if (sessionNotifications_ && window_) {
        TerminalServices().Find<decltype(::WTSUnRegisterSessionNotification)>(
            "WTSUnRegisterSessionNotification")(window_.get());
    }
}

WindowId Win32Window::Handle() const {
    return reinterpret_cast<WindowId>(window_.get());
}

int Win32Window::Dpi() const {
    return int(WindowDpi(window_.get()));
}

void Win32Window::SetBounds(const Bounds& b) {
    ::SetWindowPos(window_.get(), nullptr, b.Left, b.Top, b.Width, b.Height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

// The first paint comes with the loop, after the work already waiting for the
// main thread: what that work brings (the plan values read meanwhile) is in the
// first picture rather than in a second one.
void Win32Window::SetVisible(bool visible) {
    ::ShowWindow(window_.get(), visible ? SW_SHOW : SW_HIDE);
}

// A window that no other visible one lies above, but those it owns, is left as it
// stands: raising it again would move nothing on screen, yet the system restacks
// it and its owned windows all the same (under Wine, with round trips to the X
// server that cost a settings-window open some 10 to 30 ms).
void Win32Window::BringToFront() {
    // Walks upwards from the nearest window above. Hidden windows and those whose owner chain ends
    // at this one are passed over; the first other visible window settles it, and one raise is
    // enough.
    for (HWND above = ::GetWindow(window_.get(), GW_HWNDPREV); above;
         above = ::GetWindow(above, GW_HWNDPREV)) {
        if (::IsWindowVisible(above) && ::GetAncestor(above, GA_ROOTOWNER) != window_.get()) {
            ::SetWindowPos(window_.get(), HWND_TOP, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return;
        }
    }
}

// The colour is not kept here. The form paints its own background in PaintArea, so a repaint is
// all that is needed.
void Win32Window::SetColor(Color) {
    ::InvalidateRect(window_.get(), nullptr, FALSE);
}

// Only marks the area; the painting waits for the message loop or for Update. The right and bottom
// edges lie outside the area, as in a RECT.
void Win32Window::Invalidate(const Rect& area) {
    const RECT rect{area.Left, area.Top, area.Right, area.Bottom};
    ::InvalidateRect(window_.get(), &rect, FALSE);
}

// Sends WM_PAINT straight to the window if some area is marked, so PaintArea has run by the time
// this returns. With nothing marked it does nothing.
void Win32Window::Update() {
    ::UpdateWindow(window_.get());
}

// Paints outside WM_PAINT and leaves areas marked for repaint as they are. The present picture is
// kept underneath, so `paint` may draw just a part of the area.
void Win32Window::PaintNow(const Rect& area, const std::function<void(PaintDevice&)>& paint) {
    if (!::IsWindowVisible(window_.get())) {
        return;
    }
    win32::WindowDC dc(window_.get());
    if (dc) {
        PaintBuffered(dc.get(), {area.Left, area.Top, area.Right, area.Bottom}, true, paint);
    }
}

Size Win32Window::TextExtent(const Font& font, const std::wstring& text) {
    win32::WindowDC dc(window_.get());
    return GdiPaintDevice(dc.get()).TextExtent(font, text);
}

void Win32Window::CapturePointer(bool on) {
    // Set before ReleaseCapture, which sends WM_CAPTURECHANGED before it returns: with the flag
    // already false, a release the form asked for is not reported to it as a loss. Capture held by
    // another window is left alone.
    holdsPointer_ = on;
    if (on) {
        ::SetCapture(window_.get());
    } else if (::GetCapture() == window_.get()) {
        ::ReleaseCapture();
    }
}

// The child's notifications and colour requests arrive at this window as its parent; OnMessage
// passes them on through Win32Child::FromHandle.
std::unique_ptr<NativeChild> Win32Window::CreateChild(const ChildParams& params,
                                                      ChildEvents& events) {
    return std::make_unique<Win32Child>(window_.get(), params, events);
}

// Modal until the menu closes. Without the foreground the menu would stay open
// after a click elsewhere; the null message afterwards lets a second open work at once.
void Win32Window::ShowMenu(const std::vector<MenuEntry>& entries, Point at) {
    std::optional<int> chosen;
    if (HMENU menu = ::CreatePopupMenu()) {
        // Identifiers start at 1 because TrackPopupMenu returns 0 when nothing is chosen. The
        // third entry, index 2, gets 3 and comes back below as 3 - 1 = 2.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ::AppendMenuW(menu, MF_STRING | (entries[i].Enabled ? 0 : MF_GRAYED), i + 1,
                          entries[i].Caption.c_str());
        }
        POINT screen{at.X, at.Y};
        ::ClientToScreen(window_.get(), &screen);
        ::SetForegroundWindow(window_.get());
        const UINT command =
            UINT(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x,
                                  screen.y, 0, window_.get(), nullptr));
        ::PostMessageW(window_.get(), WM_NULL, 0, 0);
        ::DestroyMenu(menu);
        if (command > 0) {
            chosen = int(command - 1);
        }
    }
    // Called in every case, with no value if the menu was dismissed or could not be made, so the
    // form can rely on hearing the end of each ShowMenu.
    events_.MenuClosed(chosen);
}

void Win32Window::Focus() {
    ::SetFocus(window_.get());
}

// Accessible children count from 1, and 0 stands for the window itself: index 0 is reported as
// child 1, and index -1 as the window. Any change not tested for below is reported as a focus
// change.
void Win32Window::NotifyAccessible(AccessibleChange change, int index) {
    DWORD event = EVENT_OBJECT_FOCUS;
    if (change == AccessibleChange::State) {
        event = EVENT_OBJECT_STATECHANGE;
    } else if (change == AccessibleChange::Name) {
        event = EVENT_OBJECT_NAMECHANGE;
    } else if (change == AccessibleChange::Description) {
        event = EVENT_OBJECT_DESCRIPTIONCHANGE;
    }
    ::NotifyWinEvent(event, window_.get(), OBJID_CLIENT, index + 1);
}

// Screen readers ask for the client area's object; the window's frame and the
// child controls keep the system's own.
LRESULT Win32Window::AccessibleObject(WPARAM wParam, LPARAM lParam) {
    // The object identifier is a 32-bit value, so only the low half of lParam is compared; in a
    // 64-bit process the upper half may not be sign-extended. The `closing_` test also keeps
    // `accessible_` from being used after the destructor has released it.
    if (closing_ || static_cast<LONG>(lParam) != OBJID_CLIENT) {
        return ::DefWindowProcW(window_.get(), WM_GETOBJECT, wParam, lParam);
    }
    if (!accessible_) {
        accessible_ = new Win32Accessible(window_.get(), events_);
    }
    return accessible_->Result(wParam);
}

// `value` runs from 0, invisible, to 255, opaque. The layered style has to be set before the
// attributes, which fail on a window without it. Once the style is removed, everything must be
// drawn afresh, children included.
void Win32Window::SetAlphaBlend(bool on, std::uint8_t value) {
    const LONG_PTR exStyle = ::GetWindowLongPtrW(window_.get(), GWL_EXSTYLE);
    if (on) {
        ::SetWindowLongPtrW(window_.get(), GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        ::SetLayeredWindowAttributes(window_.get(), 0, value, LWA_ALPHA);
    } else if (exStyle & WS_EX_LAYERED) {
        ::SetWindowLongPtrW(window_.get(), GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
        ::RedrawWindow(window_.get(), nullptr, nullptr,
                       RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

// The child controls paint with the colours of the moment too.
void Win32Window::SystemColorsChanged() {
    // The form hears first, so that the repaint asked for next already uses the new colours.
    events_.SystemColorsChanged();
    ::RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Being noexcept, it ends the program if an event handler throws, instead of letting the exception
// unwind through the system's own frames.
LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_.reset(window);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE or after WM_NCDESTROY find no object and get the
    // default treatment.
    if (!self) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // The handle is given up without destroying it: the system is already doing that, and
        // `window_` must not try again later.
        self->window_.release();
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

LRESULT Win32Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers the whole client area
    case WM_PAINT:
        Paint();
        return 0;
    // Not passed on, since the default action would destroy the window. The form decides what
    // closing means.
    case WM_CLOSE:
        events_.CloseRequested();
        return 0;
    case WM_MOUSEMOVE:
        PointerMoved(wParam, lParam);
        return 0;
    case WM_MOUSELEAVE:
        // A leave order is used up once it is delivered; the next move places a new one.
        trackingLeave_ = false;
        events_.PointerLeft();
        return 0;
    case WM_LBUTTONDOWN:
        events_.ButtonPressed(MouseButton::Left, ShiftOf(wParam), PointOf(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        events_.ButtonPressed(MouseButton::Right, ShiftOf(wParam), PointOf(lParam));
        return 0;
    case WM_MBUTTONDOWN:
        events_.ButtonPressed(MouseButton::Middle, ShiftOf(wParam), PointOf(lParam));
        return 0;
    // A double click arrives as press, release, this message, release. The form therefore gets two
    // presses, the second marked Double.
    case WM_LBUTTONDBLCLK:
        events_.ButtonPressed(MouseButton::Left, ShiftOf(wParam) | ShiftState::Double,
                              PointOf(lParam));
        return 0;
    case WM_RBUTTONDBLCLK:
        events_.ButtonPressed(MouseButton::Right, ShiftOf(wParam) | ShiftState::Double,
                              PointOf(lParam));
        return 0;
    case WM_MBUTTONDBLCLK:
        events_.ButtonPressed(MouseButton::Middle, ShiftOf(wParam) | ShiftState::Double,
                              PointOf(lParam));
        return 0;
    case WM_SETCURSOR:
        // Over the client area the control under the pointer decides; the child
        // controls and the frame keep the system's cursors.
        if (reinterpret_cast<HWND>(wParam) == window_.get() && LOWORD(lParam) == HTCLIENT) {
            ShowControlCursor();
            return TRUE;
        }
        return ::DefWindowProcW(window_.get(), message, wParam, lParam);
    case WM_LBUTTONUP:
        events_.ButtonReleased(MouseButton::Left, ShiftOf(wParam), PointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        events_.ButtonReleased(MouseButton::Right, ShiftOf(wParam), PointOf(lParam));
        return 0;
    case WM_MBUTTONUP:
        events_.ButtonReleased(MouseButton::Middle, ShiftOf(wParam), PointOf(lParam));
        return 0;
    case WM_KEYDOWN:
        events_.KeyPressed(KeyOf(wParam), HeldModifiers());
        return 0;
    // Shift+F10 is the keyboard's other way to a context menu, and F10 comes as a system key.
    // Other system keys, Alt+F4 among them, need the default handling to work.
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && ::GetKeyState(VK_SHIFT) < 0) {
            events_.KeyPressed(Key::ContextMenu, HeldModifiers());
            return 0;
        }
        return ::DefWindowProcW(window_.get(), message, wParam, lParam);
    case WM_KILLFOCUS:
        if (!closing_) {
            events_.FocusLost();
        }
        return 0;
    case WM_GETOBJECT:
        return AccessibleObject(wParam, lParam);
    case DefaultActionMessage:
        if (!closing_) {
            events_.DefaultActionRequested(int(wParam));
        }
        return 0;
    case WM_COMMAND:
        if (Win32Child* child = Win32Child::FromHandle(reinterpret_cast<HWND>(lParam))) {
            child->Notified(HIWORD(wParam));
        }
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        // Under high contrast the system's controls keep the system's colours.
        if (Win32Child* child = Win32Child::FromHandle(reinterpret_cast<HWND>(lParam));
            child && !ReadSystemContrast().On) {
            return reinterpret_cast<LRESULT>(child->Colors(reinterpret_cast<HDC>(wParam)));
        }
        return ::DefWindowProcW(window_.get(), message, wParam, lParam);
    case WM_HOTKEY:
        ::DefWindowProcW(window_.get(), message, wParam, lParam);
        events_.HotKeyPressed(int(wParam));
        return 0;
    case WM_POWERBROADCAST:
        // Every resume brings the automatic one; the user's follows it when a
        // person woke the machine.
        if (wParam == PBT_APMRESUMEAUTOMATIC) {
            events_.SessionResumed();
        } else if (wParam == PBT_APMRESUMESUSPEND) {
            events_.ResumedByUser();
        }
        return TRUE;
    // Arrives only if the constructor's registration succeeded. An unlock is reported like a
    // resume; the other session changes are ignored.
    case WM_WTSSESSION_CHANGE:
        if (wParam == WTS_SESSION_UNLOCK) {
            events_.SessionResumed();
        }
        return 0;
    case WM_DISPLAYCHANGE:
        events_.DisplayChanged();
        return 0;
    case DpiChangedMessage: {
        // The system suggests a rectangle by its edges, while the form takes a size: edges 100,
        // 100, 900, 700 become position 100, 100 and size 800 by 600. The window is not resized
        // here; that is left to the form.
        const RECT& r = *reinterpret_cast<const RECT*>(lParam);
        events_.DpiChanged(HIWORD(wParam), {r.left, r.top, r.right - r.left, r.bottom - r.top});
        return 0;
    }
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) {
            events_.DisplayChanged();
        } else if (wParam == SPI_SETHIGHCONTRAST) {
            SystemColorsChanged();
        }
        return 0;
    case WM_SYSCOLORCHANGE:
        SystemColorsChanged();
        return 0;
    // WM_QUERYENDSESSION keeps its default answer, yes: another program may
    // still refuse, so the work waits for WM_ENDSESSION, which says the end is sure.
    case WM_ENDSESSION:
        // wParam is zero when the session goes on after all, and the form is then not told.
        if (wParam) {
            events_.SessionEnding();
        }
        return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window that gains the capture; this window taking it again is no loss.
        if (holdsPointer_ && reinterpret_cast<HWND>(lParam) != window_.get()) {
            CaptureLost();
        }
        return 0;
    default:
        return ::DefWindowProcW(window_.get(), message, wParam, lParam);
    }
}

void Win32Window::PointerMoved(WPARAM wParam, LPARAM lParam) {
    // One order lasts until the pointer leaves. If it fails, the flag stays false and the next
    // move tries again.
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_.get(), 0};
        trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
    }
    events_.PointerMoved(PointOf(lParam), ShiftOf(wParam));
}

void Win32Window::ShowControlCursor() {
    // WM_SETCURSOR brings no coordinates, so the position is asked for and converted to the client
    // area.
    POINT at{};
    ::GetCursorPos(&at);
    ::ScreenToClient(window_.get(), &at);
    const Cursor cursor = events_.CursorAt({at.x, at.y});
    ::SetCursor(::LoadCursorW(nullptr, cursor == Cursor::Hand ? IDC_HAND : IDC_ARROW));
}

void Win32Window::CaptureLost() {
    // Cleared before the event, so that a capture the form takes while handling it is not
    // forgotten afterwards.
    holdsPointer_ = false;
    std::optional<Point> pointer;
    POINT at;
    // The position is passed only if this window itself is under the pointer. Over a child control
    // or another window it stays empty.
    if (::GetCursorPos(&at) && ::WindowFromPoint(at) == window_.get() &&
        ::ScreenToClient(window_.get(), &at)) {
        pointer = Point{at.x, at.y};
    }
    events_.CaptureLost(pointer);
}

void Win32Window::Paint() {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it the system would keep sending
    // WM_PAINT.
    HDC dc = ::BeginPaint(window_.get(), &paint);
    const RECT& r = paint.rcPaint;
    const Rect area{r.left, r.top, r.right, r.bottom};
    const auto paintArea = [&](PaintDevice& device) { events_.PaintArea(device, area); };
    if (doubleBuffered_) {
        // Nothing is copied from the window first, so PaintArea must cover the whole area it is
        // given.
        PaintBuffered(dc, r, false, paintArea);
    } else {
        GdiPaintDevice device(dc);
        paintArea(device);
    }
    ::EndPaint(window_.get(), &paint);
}

// Paints off screen first, then copies the result in one step, so nothing
// flickers; `keepUnderneath` starts from what the window shows now.
void Win32Window::PaintBuffered(HDC dc, const RECT& area, bool keepUnderneath,
                                const std::function<void(PaintDevice&)>& paint) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    win32::ScopedMemoryDC memory(::CreateCompatibleDC(dc));
    win32::ScopedBitmap bitmap(::CreateCompatibleBitmap(dc, width, height));
    // Short of GDI memory, the picture is drawn straight to the window: it may flicker, but it is
    // there.
    if (!memory || !bitmap) {
        GdiPaintDevice device(dc);
        paint(device);
        return;
    }
    // Declared last, so destroyed first, before the bitmap and the memory DC: GDI does not delete
    // a bitmap that is still selected into a DC.
    win32::SelectedObject selected(memory.get(), bitmap.get());
    if (keepUnderneath) {
        ::BitBlt(memory.get(), 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
    }
    ::SetViewportOrgEx(memory.get(), -area.left, -area.top, nullptr);
    {
        // The bitmap is only as large as the area, yet `paint` uses window coordinates. For an
        // area from 40, 30 to 140, 80 the bitmap is 100 by 50, and the origin of -40, -30 brings
        // point 40, 30 to its corner. The origin goes back to zero before the copy, which reads
        // from 0, 0.
        GdiPaintDevice device(memory.get());
        paint(device);
    }
    ::SetViewportOrgEx(memory.get(), 0, 0, nullptr);
    ::BitBlt(dc, area.left, area.top, width, height, memory.get(), 0, 0, SRCCOPY);
}

} // namespace toolkit
