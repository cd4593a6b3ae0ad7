/*
 * Checks that a form and the edit field on it follow the DPI, first the system's own and then one
 * announced by a message. Sizes are read back from the system, through the window's rectangle and
 * the font the field holds, and not only from the toolkit. The fixture counts scale changes and
 * shows the form before each test.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "toolkit/Application.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Win32Platform.h"

namespace {

constexpr UINT DpiChangedMessage = 0x02E0;

// The font a child window draws with, as the system holds it.
LONG FontHeightOf(const toolkit::ChildControl& control) {
    const auto window = reinterpret_cast<HWND>(control.Handle());
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    // A negative height means the height of the characters without the internal leading. Without a
    // font the description stays zeroed and the result is 0.
    return description.lfHeight;
}

class ScaleWin32 : public testing::Test {
protected:
    ScaleWin32() {
        field.SetFont({L"Tahoma", 15, Rgb(0, 0, 0)});
        field.SetBounds({10, 10, 55, 22});
        field.SetParent(&form);
        form.SetBounds({100, 100, 300, 200});
        form.OnScaleChanged = [&](toolkit::Component&) { ++scaleChanges; };
        form.Show();
        platform.ProcessPendingMessages();
    }
    // The field is destroyed before the application and its form, so it leaves the form first.
    ~ScaleWin32() override { field.SetParent(nullptr); }

    toolkit::Win32Platform platform{L"Orvalis test"};
    toolkit::Application application{platform};
    toolkit::Form& form = application.CreateForm<toolkit::Form>();
    toolkit::Edit field;
    int scaleChanges = 0;
};

TEST_F(ScaleWin32, ReadsTheSystemsDpiAndSizesAtIt) {
    const HDC screen = ::GetDC(nullptr);
    const int systemDpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(form.GetScale().Dpi(), systemDpi);
    EXPECT_EQ(FontHeightOf(field), -toolkit::Scale(systemDpi).Scaled(15));
    EXPECT_EQ(platform.SmallIconSize(systemDpi), ::GetSystemMetrics(SM_CXSMICON));
    // At a system DPI of 96 with 16 pixel icons, 144 must give 24.
    EXPECT_EQ(platform.SmallIconSize(144),
              ::MulDiv(::GetSystemMetrics(SM_CXSMICON), 144, systemDpi));
}

TEST_F(ScaleWin32, DpiChangedMovesToTheSuggestedPlaceAndScalesTheFonts) {
    // The suggested window is 450 x 300, one and a half times the 300 x 200 it was given, as 144
    // is to 96.
    RECT suggested{200, 150, 650, 450};
    ::SendMessageW(reinterpret_cast<HWND>(form.Handle()), DpiChangedMessage, MAKEWPARAM(144, 144),
                   reinterpret_cast<LPARAM>(&suggested));
    // Exactly one: showing the form at the system's DPI must not count as a change.
    EXPECT_EQ(scaleChanges, 1);
    EXPECT_EQ(form.GetScale().Dpi(), 144);
    RECT now{};
    ::GetWindowRect(reinterpret_cast<HWND>(form.Handle()), &now);
    EXPECT_EQ(now.left, 200);
    EXPECT_EQ(now.top, 150);
    EXPECT_EQ(now.right, 650);
    EXPECT_EQ(now.bottom, 450);
    // 15 * 144 / 96 is 22.5, which rounds up to 23.
    EXPECT_EQ(FontHeightOf(field), -23);
}

} // namespace
