#include "toolkit/win32/GdiPaintDevice.h"

#include "win32/ScopedHandles.h"

namespace toolkit {

namespace {

COLORREF ToColorRef(Color color) {
    return RGB(RedOf(color), GreenOf(color), BlueOf(color));
}

win32::ScopedFont MakeFont(const Font& font) {
    return win32::ScopedFont(::CreateFontW(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                           CLEARTYPE_NATURAL_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                           font.Name.c_str()));
}

} // namespace

GdiPaintDevice::~GdiPaintDevice() {
    if (saved_) {
        ::RestoreDC(dc_, saved_);
    }
}

void GdiPaintDevice::SetClip(const Rect& clip) {
    // Each clip replaces the last one but stays inside what the system allows.
    if (saved_) {
        ::RestoreDC(dc_, saved_);
    }
    saved_ = ::SaveDC(dc_);
    ::IntersectClipRect(dc_, clip.Left, clip.Top, clip.Right, clip.Bottom);
}

void GdiPaintDevice::FillRect(const Rect& area, Color color) {
    win32::ScopedBrush brush(::CreateSolidBrush(ToColorRef(color)));
    const RECT rect{area.Left, area.Top, area.Right, area.Bottom};
    ::FillRect(dc_, &rect, brush.get());
}

void GdiPaintDevice::DrawLine(Point from, Point to, Color color) {
    win32::ScopedPen pen(::CreatePen(PS_SOLID, 1, ToColorRef(color)));
    win32::SelectedObject selected(dc_, pen.get());
    ::MoveToEx(dc_, from.X, from.Y, nullptr);
    ::LineTo(dc_, to.X, to.Y);
}

void GdiPaintDevice::DrawBitmap(Point at, const Bitmap& bitmap) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.Width();
    info.bmiHeader.biHeight = -bitmap.Height(); // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::StretchDIBits(dc_, at.X, at.Y, bitmap.Width(), bitmap.Height(), 0, 0, bitmap.Width(),
                    bitmap.Height(), bitmap.Pixels().data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

Size GdiPaintDevice::TextExtent(const Font& font, const std::wstring& text) {
    const win32::ScopedFont handle = MakeFont(font);
    win32::SelectedObject selected(dc_, handle.get());
    SIZE extent{};
    ::GetTextExtentPoint32W(dc_, text.c_str(), int(text.size()), &extent);
    return {extent.cx, extent.cy};
}

void GdiPaintDevice::WriteText(Point at, const Font& font, const std::wstring& text) {
    const win32::ScopedFont handle = MakeFont(font);
    win32::SelectedObject selected(dc_, handle.get());
    const int oldMode = ::SetBkMode(dc_, TRANSPARENT);
    const COLORREF oldColor = ::SetTextColor(dc_, ToColorRef(font.Color));
    ::TextOutW(dc_, at.X, at.Y, text.c_str(), int(text.size()));
    ::SetTextColor(dc_, oldColor);
    ::SetBkMode(dc_, oldMode);
}

} // namespace toolkit
