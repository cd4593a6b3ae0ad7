#include "toolkit/win32/Win32Platform.h"

#include <vector>

#include "toolkit/win32/SystemContrast.h"
#include "toolkit/win32/Win32Dpi.h"
#include "toolkit/win32/Win32TrayIcon.h"
#include "toolkit/win32/Win32Window.h"

namespace toolkit {

namespace {

constexpr wchar_t ApplicationClassName[] = L"OrvalisApplication";
constexpr UINT WakeMessage = WM_APP + 1;

} // namespace

// Holds only an id; the handler itself lives in the platform's timers_ map. The destructor reaches
// into that map and the application window, so the platform must outlive its timers.
class Win32Platform::Timer : public NativeTimer {
public:
    Timer(Win32Platform& platform, UINT_PTR id) : platform_(platform), id_(id) {}
    ~Timer() override {
        Stop();
        platform_.timers_.erase(id_);
    }
    void Start(unsigned intervalMs) override {
        ::SetTimer(platform_.applicationWindow_.get(), id_, intervalMs, nullptr);
    }
    void Stop() override { ::KillTimer(platform_.applicationWindow_.get(), id_); }

private:
    Win32Platform& platform_;
    UINT_PTR id_;
};

// The user data is set only after creation, so ApplicationProc sees null for the messages sent
// during CreateWindowExW and leaves them to the default procedure.
Win32Platform::Win32Platform(const std::wstring& title) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ApplicationProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = ApplicationClassName;
    ::RegisterClassExW(&windowClass);
    Win32Window::RegisterWindowClass();
    Win32TrayIcon::RegisterWindowClass();

    applicationWindow_.reset(::CreateWindowExW(0, ApplicationClassName, title.c_str(), WS_POPUP, 0,
                                               0, 0, 0, nullptr, nullptr, instance, nullptr));
    ::SetWindowLongPtrW(applicationWindow_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Clearing the user data keeps messages sent while the window is being destroyed from reaching a
// platform that is half gone.
Win32Platform::~Win32Platform() {
    ::SetWindowLongPtrW(applicationWindow_.get(), GWLP_USERDATA, 0);
}

WindowId Win32Platform::ApplicationWindow() const {
    return reinterpret_cast<WindowId>(applicationWindow_.get());
}

std::unique_ptr<NativeWindow> Win32Platform::CreateNativeWindow(const CreateParams& params,
                                                                WindowEvents& events) {
    return std::make_unique<Win32Window>(params, events);
}

std::unique_ptr<NativeTimer> Win32Platform::CreateNativeTimer(std::function<void()> onTick) {
    // Ids count up and are not handed out again, so a late tick of a destroyed timer cannot reach
    // the handler of a newer one.
    const UINT_PTR id = nextTimer_++;
    timers_[id] = std::move(onTick);
    return std::make_unique<Timer>(*this, id);
}

std::unique_ptr<NativeTrayIcon> Win32Platform::CreateNativeTrayIcon(TrayIconEvents& events) {
    return std::make_unique<Win32TrayIcon>(events);
}

void Win32Platform::RunLoop(const std::function<bool()>& terminated) {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on failure, and both end the loop. The terminated
    // test runs only between messages, so a change to it is noticed once the next message has
    // arrived.
    while (!terminated() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void Win32Platform::ProcessPendingMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam)); // leave it for the main loop
            return;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Posting returns at once and works from other threads; the handler then runs on the thread that
// owns the application window. Each call posts its own message, so handlers must cope with several
// wakes in a row.
void Win32Platform::WakeMainThread() {
    ::PostMessageW(applicationWindow_.get(), WakeMessage, 0, 0);
}

void Win32Platform::SetWakeHandler(std::function<void()> handler) {
    wakeHandler_ = std::move(handler);
}

void Win32Platform::ShowErrorBox(WindowId owner, const std::wstring& caption,
                                 const std::wstring& text) {
    ::MessageBoxW(reinterpret_cast<HWND>(owner), text.c_str(), caption.c_str(),
                  MB_OK | MB_ICONERROR);
}

WindowId Win32Platform::ForegroundWindow() const {
    return reinterpret_cast<WindowId>(::GetForegroundWindow());
}

ContrastTheme Win32Platform::Contrast() const {
    return ReadSystemContrast();
}

void Win32Platform::SetForegroundWindow(WindowId window) {
    ::SetForegroundWindow(reinterpret_cast<HWND>(window));
}

std::uint32_t Win32Platform::TickCount() const {
    return ::GetTickCount();
}

std::uint32_t Win32Platform::MessageTime() const {
    return std::uint32_t(::GetMessageTime());
}

std::wstring Win32Platform::ExecutablePath() const {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        // A path that does not fit returns the full buffer size, so the buffer doubles from 260 to
        // 520 and on until there is room to spare. A failure returns 0 and gives an empty string.
        if (length < buffer.size()) {
            return std::wstring(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Wake and timer handlers must not throw: nothing is caught here, and an exception leaving a
// noexcept function ends the program.
LRESULT CALLBACK Win32Platform::ApplicationProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<Win32Platform*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WakeMessage && self->wakeHandler_) {
        self->wakeHandler_();
        return 0;
    }
    if (self && message == WM_TIMER) {
        // Stopping a timer does not take back a tick already queued, so an id that is no longer in
        // the map is passed over.
        if (auto timer = self->timers_.find(wParam); timer != self->timers_.end()) {
            auto onTick = timer->second; // the tick may destroy its timer
            onTick();
        }
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

int Win32Platform::SmallIconSize(int dpi) const {
    return SystemMetricForDpi(SM_CXSMICON, UINT(dpi));
}

} // namespace toolkit
