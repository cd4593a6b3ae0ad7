#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "art/ProgramIcon.h"
#include "win32/ScopedHandles.h"

namespace {

// The icon as Windows itself reads it out of the built program, at each size it holds.
TEST(ProgramIconWin32, WindowsReadsEveryFrameOfTheProgramsIcon) {
    const win32::ScopedModule exe(::LoadLibraryExW(
        ORVALIS_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(exe.get()) << ::GetLastError();
    for (int size : {16, 32, 48, 256}) {
        const HICON icon = static_cast<HICON>(
            ::LoadImageW(exe.get(), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_TRUE(icon) << size;
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info)) << size;
        const win32::ScopedBitmap colour(info.hbmColor);
        const win32::ScopedBitmap mask(info.hbmMask);
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof(format.bmiHeader);
        format.bmiHeader.biWidth = size;
        format.bmiHeader.biHeight = -size;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        std::vector<std::uint32_t> pixels(std::size_t(size) * size);
        const HDC screen = ::GetDC(nullptr);
        const int rows = ::GetDIBits(screen, colour.get(), 0, UINT(size), pixels.data(), &format,
                                     DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, screen);
        ::DestroyIcon(icon);
        ASSERT_EQ(rows, size);
        // The very pixels drawn, whether the frame is a bitmap or a PNG.
        EXPECT_EQ(pixels, art::DrawProgramIcon(size).Pixels) << size;
    }
}

} // namespace
