#include "toolkit/win32/Win32Window.h"

namespace toolkit {

namespace {

constexpr wchar_t ClassName[] = L"OrvalisForm";

COLORREF ToColorRef(Color color) { return RGB(RedOf(color), GreenOf(color), BlueOf(color)); }

} // namespace

void Win32Window::RegisterWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = ClassName;
    ::RegisterClassExW(&windowClass);
}

Win32Window::Win32Window(const CreateParams& params, WindowEvents& events)
    : events_(events), color_(params.Color) {
    DWORD exStyle = 0;
    if (params.ToolWindow) {
        exStyle |= WS_EX_TOOLWINDOW;
    }
    if (params.TopMost) {
        exStyle |= WS_EX_TOPMOST;
    }
    const Bounds& b = params.Bounds;
    ::CreateWindowExW(exStyle, ClassName, params.Caption.c_str(), WS_POPUP | WS_CLIPCHILDREN, b.Left,
                      b.Top, b.Width, b.Height, reinterpret_cast<HWND>(params.Owner), nullptr,
                      ::GetModuleHandleW(nullptr), this);
}

WindowId Win32Window::Handle() const { return reinterpret_cast<WindowId>(window_.get()); }

void Win32Window::SetBounds(const Bounds& b) {
    ::SetWindowPos(window_.get(), nullptr, b.Left, b.Top, b.Width, b.Height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::SetVisible(bool visible) { ::ShowWindow(window_.get(), visible ? SW_SHOW : SW_HIDE); }

void Win32Window::SetColor(Color color) {
    color_ = color;
    ::InvalidateRect(window_.get(), nullptr, FALSE);
}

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

LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_.reset(window);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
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
    case WM_CLOSE:
        events_.CloseRequested();
        return 0;
    default:
        return ::DefWindowProcW(window_.get(), message, wParam, lParam);
    }
}

void Win32Window::Paint() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window_.get(), &paint);
    if (!doubleBuffered_) {
        PaintInto(dc, paint.rcPaint);
    } else {
        // Painted off screen first, then copied in one step, so nothing flickers.
        const RECT& area = paint.rcPaint;
        const int width = area.right - area.left;
        const int height = area.bottom - area.top;
        win32::ScopedMemoryDC memory(::CreateCompatibleDC(dc));
        win32::ScopedBitmap bitmap(::CreateCompatibleBitmap(dc, width, height));
        if (memory && bitmap) {
            win32::SelectedObject selected(memory.get(), bitmap.get());
            ::SetViewportOrgEx(memory.get(), -area.left, -area.top, nullptr);
            PaintInto(memory.get(), area);
            ::SetViewportOrgEx(memory.get(), 0, 0, nullptr);
            ::BitBlt(dc, area.left, area.top, width, height, memory.get(), 0, 0, SRCCOPY);
        } else {
            PaintInto(dc, area);
        }
    }
    ::EndPaint(window_.get(), &paint);
}

void Win32Window::PaintInto(HDC dc, const RECT& area) {
    win32::ScopedBrush background(::CreateSolidBrush(ToColorRef(color_)));
    ::FillRect(dc, &area, background.get());
}

} // namespace toolkit
