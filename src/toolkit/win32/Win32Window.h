#pragma once

#include <windows.h>

#include "toolkit/Platform.h"
#include "win32/ScopedHandles.h"

namespace toolkit {

class Win32Accessible;

// The window of one form: a borderless pop-up, alpha blended as a layered
// window. It turns paint and pointer messages into the form's portable events
// and paints through GDI, double buffered when asked.
class Win32Window : public NativeWindow {
public:
    Win32Window(const CreateParams& params, WindowEvents& events);
    ~Win32Window() override;

    static void RegisterWindowClass();
    // Posts the call of another copy to the running copy's window of this caption.

    WindowId Handle() const override;
    int Dpi() const override;
    void SetBounds(const Bounds& bounds) override;
    void SetVisible(bool visible) override;
    void BringToFront() override;
    void SetColor(Color color) override;
    void SetDoubleBuffered(bool on) override { doubleBuffered_ = on; }
    void SetAlphaBlend(bool on, std::uint8_t value) override;
    void Invalidate(const Rect& area) override;
    void Update() override;
    void PaintNow(const Rect& area, const std::function<void(PaintDevice&)>& paint) override;
    Size TextExtent(const Font& font, const std::wstring& text) override;
    void CapturePointer(bool on) override;
    std::unique_ptr<NativeChild> CreateChild(const ChildParams& params,
                                             ChildEvents& events) override;
    void Focus() override;
    void NotifyAccessible(AccessibleChange change, int index) override;
    void ShowMenu(const std::vector<MenuEntry>& entries, Point at) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void PaintBuffered(HDC dc, const RECT& area, bool keepUnderneath,
                       const std::function<void(PaintDevice&)>& paint);
    void PointerMoved(WPARAM wParam, LPARAM lParam);
    void CaptureLost();
    void ShowControlCursor();
    void SystemColorsChanged();
    LRESULT AccessibleObject(WPARAM wParam, LPARAM lParam);

    WindowEvents& events_;
    bool doubleBuffered_ = false;
    bool trackingLeave_ = false; // a WM_MOUSELEAVE is on order
    bool holdsPointer_ = false;
    bool sessionNotifications_ = false;
    bool closing_ = false;                  // the window is being destroyed: the form hears no more
    Win32Accessible* accessible_ = nullptr; // made when a screen reader first asks
    win32::ScopedWindow window_;
};

} // namespace toolkit
