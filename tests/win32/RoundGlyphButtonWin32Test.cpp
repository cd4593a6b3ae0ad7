#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "controls/RoundGlyphButton.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Win32Platform.h"

using namespace controls;

namespace {

constexpr Color Background = Rgb(230, 230, 230);
constexpr Color CellColours[] = {Rgb(200, 0, 0), Rgb(0, 160, 0), Rgb(0, 0, 220), Rgb(220, 200, 0)};

// Four solid 55 x 55 cells, one colour each.
GlyphCells SolidCells() {
    return GlyphCells(4, 55, [](int cell) { return toolkit::Bitmap(55, 55, CellColours[cell]); });
}

class RoundGlyphButtonWin32 : public testing::Test {
protected:
    RoundGlyphButtonWin32() {
        form.SetBounds({200, 200, 125, 80});
        form.SetColor(Background);
        form.SetDoubleBuffered(true);
        button.SetBounds({5, 5, 55, 55});
        button.SetFlat(true);
        button.SetAlignment(toolkit::HorizontalAlignment::Center);
        button.SetLayout(GlyphPlacement::Center);
        button.SetGlyph(SolidCells());
        button.SetParent(&form);
        form.Show();
        ::SetForegroundWindow(Window());
        ::UpdateWindow(Window());
        // Handles what showing the window has queued, so that a test starts from a settled window.
        Pump();
    }
    // The button is a member and goes before the application and its form, so it is taken off the
    // form first.
    ~RoundGlyphButtonWin32() override { button.SetParent(nullptr); }

    HWND Window() const { return reinterpret_cast<HWND>(form.Handle()); }
    void Pump() { platform.ProcessPendingMessages(); }
    // Handles messages until the condition holds, for at most ten seconds: real
    // input under Wine can be slow on a busy machine.
    bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            Pump();
            if (done()) {
                return true;
            }
            ::Sleep(10);
        }
        return false;
    }
    // The colour the window shows at a client pixel.
    Color At(int x, int y) const {
        HDC dc = ::GetDC(Window());
        // An unreadable pixel gives CLR_INVALID, which comes out as white and so matches none of
        // the test's colours.
        const COLORREF c = ::GetPixel(dc, x, y);
        ::ReleaseDC(Window(), dc);
        return Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    // Reads the middle of the button, 5 + 55 / 2 = 32. Any other colour, as before the first
    // paint, gives -1, and PumpUntil goes on waiting.
    int Cell() const {
        const Color c = At(32, 32);
        for (int cell = 0; cell < 4; ++cell) {
            if (c == CellColours[cell]) {
                return cell;
            }
        }
        return -1;
    }
    // Real pointer input, at client pixels of the form.
    void Input(DWORD flags, int x = 0, int y = 0) {
        POINT at{x, y};
        ::ClientToScreen(Window(), &at);
        INPUT input{};
        input.type = INPUT_MOUSE;
        // Absolute input runs from 0 to 65535 across the primary screen, and adding 0.5 rounds to
        // the nearest step. On a screen 1024 wide, x = 300 becomes 19218.
        input.mi.dx = LONG(at.x * 65535.0 / (::GetSystemMetrics(SM_CXSCREEN) - 1) + 0.5);
        input.mi.dy = LONG(at.y * 65535.0 / (::GetSystemMetrics(SM_CYSCREEN) - 1) + 0.5);
        input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
        ::SendInput(1, &input, sizeof input);
    }

    toolkit::Win32Platform platform{L"Orvalis test"};
    toolkit::Application application{platform};
    toolkit::Form& form = application.CreateForm<toolkit::Form>();
    RoundGlyphButton button;
};

TEST_F(RoundGlyphButtonWin32, PaintsItsCellBesideTheFormsColour) {
    EXPECT_TRUE(PumpUntil([&] { return Cell() == 0; }));
    EXPECT_EQ(At(5, 30), Background); // the glyph starts one pixel in
    EXPECT_EQ(At(6, 30), CellColours[0]);
    EXPECT_EQ(At(100, 30), Background);
    button.SetEnabled(false);
    EXPECT_TRUE(PumpUntil([&] { return Cell() == 3; }));
}

TEST_F(RoundGlyphButtonWin32, TheRealPointerHoversPressesAndClicks) {
    std::vector<int> cellsSeenByClick;
    button.OnClick = [&](toolkit::Component&) { cellsSeenByClick.push_back(Cell()); };
    // Puts the pointer on the form beside the button first, so that the next move really enters
    // the button.
    Input(0, 90, 40);
    Pump();
    Input(0, 30, 30);
    EXPECT_TRUE(PumpUntil([&] { return Cell() == 1; }));
    Input(MOUSEEVENTF_LEFTDOWN, 30, 30);
    EXPECT_TRUE(PumpUntil([&] { return Cell() == 2; }));
    // The press captures the mouse for the form's window, and the release below must give it up.
    EXPECT_EQ(::GetCapture(), Window());
    Input(MOUSEEVENTF_LEFTUP, 30, 30);
    EXPECT_TRUE(PumpUntil([&] { return !cellsSeenByClick.empty() && Cell() == 1; }));
    // One click, and its handler ran while the pressed cell was still on the screen.
    EXPECT_EQ(cellsSeenByClick, std::vector<int>{2});
    EXPECT_EQ(::GetCapture(), nullptr);
    Input(0, 100, 40);
    EXPECT_TRUE(PumpUntil([&] { return Cell() == 0; }));
}

TEST_F(RoundGlyphButtonWin32, LeavingTheWindowReachesTheButton) {
    int exits = 0;
    button.OnMouseLeave = [&](toolkit::Component&) { ++exits; };
    Input(0, 30, 30);
    ASSERT_TRUE(PumpUntil([&] { return Cell() == 1; }));
    // The form stands at 200, 200, so this point is still on the screen.
    Input(0, -150, -150); // off the form altogether, not by way of its surface
    EXPECT_TRUE(PumpUntil([&] { return exits == 1 && Cell() == 0; }));
}

} // namespace
