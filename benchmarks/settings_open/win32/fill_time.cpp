// Times a click until a screen area has reached what it then keeps showing:
//   fill_time CLICK_X CLICK_Y AREA_X AREA_Y AREA_WIDTH AREA_HEIGHT RESULT_FILE
// clicks the left button at the given screen point, reads the area from the
// screen as fast as it can, and once it has not changed for three seconds writes
// the milliseconds from the button's press to the area's last change into
// RESULT_FILE. Exit code 1 when the area never changed.
// Every program timed this way pays the same for the reading of the screen.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "MillisecondClock.h"

namespace {

constexpr double SettledMs = 3000;
constexpr double MostMs = 15000;

// The area's pixels from the screen, as one number.
class AreaReader {
public:
    AreaReader(int x, int y, int width, int height)
        : x_(x), y_(y), width_(width), height_(height), screen_(::GetDC(nullptr)),
          memory_(::CreateCompatibleDC(screen_)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = ::CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = ::SelectObject(memory_, bitmap_);
    }
    AreaReader(const AreaReader&) = delete;
    AreaReader& operator=(const AreaReader&) = delete;
    ~AreaReader() {
        ::SelectObject(memory_, previous_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(memory_);
        ::ReleaseDC(nullptr, screen_);
    }

    std::uint64_t Read() {
        ::BitBlt(memory_, 0, 0, width_, height_, screen_, x_, y_, SRCCOPY);
        ::GdiFlush();
        // FNV-1a over the pixels.
        std::uint64_t hash = 14695981039346656037ull;
        const auto* bytes = static_cast<const unsigned char*>(bits_);
        for (std::size_t i = 0; i < std::size_t(width_) * height_ * 4; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
        return hash;
    }

private:
    int x_, y_, width_, height_;
    HDC screen_;
    HDC memory_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

void Click(int x, int y) {
    ::SetCursorPos(x, y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    ::SendInput(1, &input, sizeof input);
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof input);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 8) {
        return 2;
    }
    int numbers[6];
    for (int i = 0; i < 6; ++i) {
        numbers[i] = std::wcstol(argv[i + 1], nullptr, 10);
    }
    AreaReader area(numbers[2], numbers[3], numbers[4], numbers[5]);
    const std::uint64_t before = area.Read();
    ::SetCursorPos(numbers[0], numbers[1]);
    ::Sleep(100); // the pointer's arrival is not part of the click
    const double pressed = MillisecondsNow();
    Click(numbers[0], numbers[1]);
    std::uint64_t shown = before;
    double shownAt = pressed;
    for (double now = MillisecondsNow(); now - shownAt < SettledMs && now - pressed < MostMs;
         now = MillisecondsNow()) {
        const std::uint64_t picture = area.Read();
        if (picture != shown) {
            shown = picture;
            shownAt = MillisecondsNow();
        }
    }
    if (shown == before) {
        return 1;
    }
    return WriteFileBytes(argv[7], std::to_string(shownAt - pressed)) ? 0 : 1;
}
