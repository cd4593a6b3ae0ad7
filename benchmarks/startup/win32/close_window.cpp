// Ends a program of the start-up benchmark as a user does: posts WM_CLOSE to its
// top-level window, found by window class and title. Exits with 1 when there is
// no such window.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        return 2;
    }
    const HWND window = ::FindWindowW(argv[1], argv[2]);
    return window && ::PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
