#include "toolkit/win32/SystemContrast.h"

#include <windows.h>

namespace toolkit {

namespace {

Color SystemColor(int index) {
    const COLORREF color = ::GetSysColor(index);
    return Rgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

ContrastTheme ReadSystemContrast() {
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    const bool on =
        ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) &&
        (highContrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    return {on, SystemColor(COLOR_WINDOW), SystemColor(COLOR_WINDOWTEXT),
            SystemColor(COLOR_HIGHLIGHT), SystemColor(COLOR_GRAYTEXT)};
}

} // namespace toolkit
