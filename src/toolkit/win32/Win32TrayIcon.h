#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>

#include "toolkit/Platform.h"
#include "win32/ScopedHandles.h"

namespace toolkit {

// A notification-area icon with a hidden window of its own for the shell's
// messages, made when the icon is first shown. It adds itself again when the shell restarts, tries
// again every second while the shell is not ready to take it (as early in a sign-in), and opens its
// menu the way the shell expects, so that a click elsewhere closes it. Where the shell knows
// version 4 of the icon protocol, Enter, Space and the menu key on the icon open the menu at the
// icon.
class Win32TrayIcon : public NativeTrayIcon {
public:
    // How the icon speaks to the shell: Shell_NotifyIconW, or a test's stand-in.
    using ShellNotify = BOOL(WINAPI*)(DWORD message, PNOTIFYICONDATAW data);

    explicit Win32TrayIcon(TrayIconEvents& events, ShellNotify notify = &::Shell_NotifyIconW);
    ~Win32TrayIcon() override;

    static void RegisterWindowClass();

    void SetIcon(const Icon& icon) override;
    void SetHint(const std::wstring& hint) override;
    void SetVisible(bool visible) override;
    void ShowMenu(const std::vector<MenuEntry>& entries) override;
    void ShowBalloon(const std::wstring& title, const std::wstring& text) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    NOTIFYICONDATAW Data(UINT flags) const;
    void MakeWindow();
    void Add();
    void RequestMenu(std::optional<POINT> at);

    TrayIconEvents& events_;
    const ShellNotify notify_;
    win32::ScopedWindow window_;
    win32::Scoped<HICON, ::DestroyIcon> icon_;
    std::wstring hint_;
    bool visible_ = false;
    bool leftPressed_ = false;
    // The shell speaks version 4: it reports keys on the icon and where the icon is.
    bool version4_ = false;
    bool menuOpen_ = false;
    std::optional<POINT> menuAt_; // where the menu asked for opens; the pointer if unset
    UINT taskbarCreated_ = 0;
};

} // namespace toolkit
