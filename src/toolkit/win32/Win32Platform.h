#pragma once

#include <windows.h>

#include <functional>
#include <map>

#include "toolkit/Platform.h"
#include "win32/ScopedHandles.h"

namespace toolkit {

// The toolkit on real Win32 windows, timers and the thread's message queue.
class Win32Platform : public Platform {
public:
    explicit Win32Platform(const std::wstring& title);
    ~Win32Platform() override;

    WindowId ApplicationWindow() const override;
    std::unique_ptr<NativeWindow> CreateNativeWindow(const CreateParams& params,
                                                     WindowEvents& events) override;
    std::unique_ptr<NativeTimer> CreateNativeTimer(std::function<void()> onTick) override;
    std::unique_ptr<NativeTrayIcon> CreateNativeTrayIcon(TrayIconEvents& events) override;
    void RunLoop(const std::function<bool()>& terminated) override;
    void ProcessPendingMessages() override;
    void WakeMainThread() override;
    void SetWakeHandler(std::function<void()> handler) override;
    void ShowErrorBox(WindowId owner, const std::wstring& caption,
                      const std::wstring& text) override;
    std::uint32_t TickCount() const override;
    std::uint32_t MessageTime() const override;
    std::wstring ExecutablePath() const override;
    WindowId ForegroundWindow() const override;
    void SetForegroundWindow(WindowId window) override;
    void Beep() override { ::MessageBeep(MB_OK); }
    ContrastTheme Contrast() const override;
    int SmallIconSize(int dpi) const override;

private:
    // Nested so that it can use the platform's private window and timer map.
    class Timer;
    static LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept;

    win32::ScopedWindow applicationWindow_;
    // Keyed by the id that WM_TIMER brings in wParam. An entry lasts as long as its Timer object,
    // whether the timer is running or stopped.
    std::map<UINT_PTR, std::function<void()>> timers_;
    // Starts at 1 because 0 is not a valid timer id.
    UINT_PTR nextTimer_ = 1;
    // Empty until SetWakeHandler is called; wake messages before that have no effect.
    std::function<void()> wakeHandler_;
};

} // namespace toolkit
