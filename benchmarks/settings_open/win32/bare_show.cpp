// The reference for the settings-open benchmark: the least a Win32 program does
// to show a window of the settings window's size on a click. A 125 x 430 window
// at the screen's top left shows or hides a 571 x 430 one beside it on each
// click, as the toolbar's Settings button does.
#include <windows.h>

namespace {

HWND shown = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONUP:
        ShowWindow(shown, IsWindowVisible(shown) ? SW_HIDE : SW_SHOWNOACTIVATE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = CreateSolidBrush(RGB(230, 230, 230));
    windowClass.lpszClassName = L"BareShow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"BareShow", L"BareShow",
                                  WS_POPUP, 0, 0, 125, 430, nullptr, nullptr, instance, nullptr);
    shown = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"BareShow", L"BareShown", WS_POPUP,
                            125, 0, 571, 430, window, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
