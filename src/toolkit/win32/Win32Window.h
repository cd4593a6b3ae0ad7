#pragma once

#include <windows.h>

#include "toolkit/Platform.h"
#include "win32/ScopedHandles.h"

namespace toolkit {

// The window of one form: a borderless pop-up that paints its colour, double
// buffered when asked, and is alpha blended as a layered window.
class Win32Window : public NativeWindow {
public:
    Win32Window(const CreateParams& params, WindowEvents& events);

    static void RegisterWindowClass();

    WindowId Handle() const override;
    void SetBounds(const Bounds& bounds) override;
    void SetVisible(bool visible) override;
    void SetColor(Color color) override;
    void SetDoubleBuffered(bool on) override { doubleBuffered_ = on; }
    void SetAlphaBlend(bool on, std::uint8_t value) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void PaintInto(HDC dc, const RECT& area);

    WindowEvents& events_;
    Color color_;
    bool doubleBuffered_ = false;
    win32::ScopedWindow window_;
};

} // namespace toolkit
