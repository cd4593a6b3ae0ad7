#pragma once

#include <windows.h>

#include "toolkit/Platform.h"
#include "win32/ScopedHandles.h"

namespace toolkit {

// A system edit field or drop-down list inside a form's window. Its window
// procedure is subclassed so that typed characters, Tab and Escape, focus
// changes and pointer moves reach the toolkit control first.
class Win32Child : public NativeChild {
public:
    Win32Child(HWND parent, const ChildParams& params, ChildEvents& events);
    ~Win32Child() override;

    // The child behind a window handle, or null when it is not one of ours.
    static Win32Child* FromHandle(HWND window);
    // The parent's answers for the child: a colour message and a notification.
    HBRUSH Colors(HDC dc);
    void Notified(WORD code);

    WindowId Handle() const override;
    void SetBounds(const Bounds& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const Font& font) override;
    void Focus() override;
    bool Focused() const override;
    std::wstring Text() const override;
    void SetText(const std::wstring& text) override;
    std::pair<int, int> Selection() const override;
    void SetSelection(int start, int end) override;
    void ClearItems() override;
    void AddItem(const std::wstring& text) override;
    int ItemCount() const override;
    std::wstring Item(int index) const override;
    int ItemIndex() const override;
    void SetItemIndex(int index) override;

private:
    // In front of the control's own procedure, which it passes everything on to.
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    bool IsList() const { return kind_ == ChildKind::DropDownList; }

    ChildEvents& events_;
    ChildKind kind_;
    bool trackingLeave_ = false; // a WM_MOUSELEAVE is on order
    COLORREF textColor_;
    COLORREF background_;
    win32::ScopedBrush brush_;
    win32::ScopedFont font_;
    win32::ScopedWindow label_; // carries the accessible name
    win32::ScopedWindow window_;
    WNDPROC controlProc_ = nullptr;
};

} // namespace toolkit
