#include "toolkit/win32/Win32TrayIcon.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

constexpr wchar_t ClassName[] = L"OrvalisTrayIcon";
constexpr UINT CallbackMessage = WM_APP + 2;
constexpr UINT IconId = 1;
constexpr UINT_PTR RetryTimerId = 1;
constexpr UINT RetryIntervalMs = 1000;
// NOTIFYICON_VERSION_4 and NIF_SHOWTIP, which the XP headers lack.
constexpr UINT Version4 = 4;
constexpr UINT ShowTip = 0x80;

// An icon from straight-alpha pixels: a 32-bit colour bitmap carries the alpha,
// the mask is unused but required.
HICON MakeIcon(const Icon& icon) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = icon.Width;
    header.bV5Height = -icon.Height; // rows top to bottom
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    const HDC screen = ::GetDC(nullptr);
    win32::ScopedBitmap color(::CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                                 DIB_RGB_COLORS, &bits, nullptr, 0));
    ::ReleaseDC(nullptr, screen);
    if (!color || !bits) {
        return nullptr;
    }
    std::copy(icon.Pixels.begin(), icon.Pixels.end(), static_cast<std::uint32_t*>(bits));
    win32::ScopedBitmap mask(::CreateBitmap(icon.Width, icon.Height, 1, 1, nullptr));
    ICONINFO info{TRUE, 0, 0, mask.get(), color.get()};
    return ::CreateIconIndirect(&info);
}

} // namespace

void Win32TrayIcon::RegisterWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = ClassName;
    ::RegisterClassExW(&windowClass);
}

Win32TrayIcon::Win32TrayIcon(TrayIconEvents& events, ShellNotify notify)
    : events_(events), notify_(notify) {}

Win32TrayIcon::~Win32TrayIcon() {
    SetVisible(false);
    if (window_) {
        ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
    }
}

// Made with the first add, so that a start which shows the icon once the
// toolbar is on screen makes no window for it before. A hidden top-level
// window, not a message-only one: only top-level windows hear the shell's
// broadcast that it has restarted.
void Win32TrayIcon::MakeWindow() {
    window_.reset(::CreateWindowExW(0, ClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr));
    ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
}

NOTIFYICONDATAW Win32TrayIcon::Data(UINT flags) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_.get();
    data.uID = IconId;
    // Version 4 hides the standard tooltip, the hint, unless each add and
    // modify asks for it.
    data.uFlags = version4_ && flags != 0 ? flags | ShowTip : flags;
    data.uCallbackMessage = CallbackMessage;
    data.hIcon = icon_.get();
    hint_.copy(data.szTip, std::size(data.szTip) - 1);
    return data;
}

// A busy shell may report a failed add yet show the icon: a modify that
// succeeds says it is there.
void Win32TrayIcon::Add() {
    if (!window_) {
        MakeWindow();
    }
    NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    if (notify_(NIM_ADD, &data) || notify_(NIM_MODIFY, &data)) {
        ::KillTimer(window_.get(), RetryTimerId);
    } else {
        ::SetTimer(window_.get(), RetryTimerId, RetryIntervalMs, nullptr);
    }
    // XP's shell refuses version 4, and the icon keeps the older protocol there.
    data.uVersion = Version4;
    version4_ = notify_(NIM_SETVERSION, &data) != FALSE;
    // The first add cannot ask for the tooltip: the shell before Vista knows no such
    // flag, and whether it is that shell is known only now.
    if (version4_ && !(data.uFlags & ShowTip)) {
        NOTIFYICONDATAW tip = Data(NIF_TIP);
        notify_(NIM_MODIFY, &tip);
    }
}

void Win32TrayIcon::SetIcon(const Icon& icon) {
    icon_.reset(MakeIcon(icon));
    if (visible_) {
        NOTIFYICONDATAW data = Data(NIF_ICON);
        notify_(NIM_MODIFY, &data);
    }
}

void Win32TrayIcon::SetHint(const std::wstring& hint) {
    hint_ = hint;
    if (visible_) {
        NOTIFYICONDATAW data = Data(NIF_TIP);
        notify_(NIM_MODIFY, &data);
    }
}

void Win32TrayIcon::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    if (visible) {
        Add();
    } else {
        ::KillTimer(window_.get(), RetryTimerId);
        NOTIFYICONDATAW data = Data(0);
        notify_(NIM_DELETE, &data);
    }
}

void Win32TrayIcon::ShowBalloon(const std::wstring& title, const std::wstring& text) {
    NOTIFYICONDATAW data = Data(NIF_INFO);
    title.copy(data.szInfoTitle, std::size(data.szInfoTitle) - 1);
    text.copy(data.szInfo, std::size(data.szInfo) - 1);
    data.dwInfoFlags = NIIF_INFO;
    notify_(NIM_MODIFY, &data);
}

void Win32TrayIcon::ShowMenu(const std::vector<MenuEntry>& entries) {
    HMENU menu = ::CreatePopupMenu();
    if (!menu) {
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ::AppendMenuW(menu, MF_STRING | (entries[i].Enabled ? 0 : MF_GRAYED), i + 1,
                      entries[i].Caption.c_str());
    }
    POINT at{};
    if (menuAt_) {
        at = *menuAt_;
    } else {
        ::GetCursorPos(&at);
    }
    menuAt_.reset();
    menuOpen_ = true;
    // Without the foreground the menu would stay open after a click elsewhere;
    // the null message afterwards lets a second open work at once.
    ::SetForegroundWindow(window_.get());
    const UINT chosen = UINT(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                              at.x, at.y, 0, window_.get(), nullptr));
    ::PostMessageW(window_.get(), WM_NULL, 0, 0);
    ::DestroyMenu(menu);
    menuOpen_ = false;
    if (chosen > 0) {
        events_.MenuItemChosen(int(chosen - 1));
    }
}

LRESULT CALLBACK Win32TrayIcon::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<Win32TrayIcon*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->OnMessage(message, wParam, lParam)
                : ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32TrayIcon::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreated_) {
        if (visible_) {
            Add();
        }
        return 0;
    }
    if (message == WM_TIMER && wParam == RetryTimerId) {
        Add();
        return 0;
    }
    if (message != CallbackMessage) {
        return ::DefWindowProcW(window_.get(), message, wParam, lParam);
    }
    switch (LOWORD(lParam)) {
    case WM_LBUTTONDOWN:
        leftPressed_ = true;
        break;
    case WM_LBUTTONUP:
        if (std::exchange(leftPressed_, false)) {
            events_.Clicked();
        }
        break;
    case WM_RBUTTONUP:
        if (!version4_) {
            RequestMenu(std::nullopt);
        }
        break;
    case WM_CONTEXTMENU: // the right button, the menu key or Shift+F10 on the icon
        if (version4_) {
            RequestMenu(POINT{GET_X_LPARAM(wParam), GET_Y_LPARAM(wParam)});
        }
        break;
    case NIN_BALLOONUSERCLICK:
        events_.BalloonClicked();
        break;
    case NIN_KEYSELECT: // Enter or Space on the icon
        if (version4_) {
            events_.KeySelected();
        }
        break;
    default:
        break;
    }
    return 0;
}

// The shell may report one request twice: a request while the menu is open is the same one.
void Win32TrayIcon::RequestMenu(std::optional<POINT> at) {
    if (menuOpen_) {
        return;
    }
    menuAt_ = at;
    events_.MenuRequested();
    menuAt_.reset();
}

} // namespace toolkit
