#pragma once

#include <windows.h>

#include "toolkit/PaintDevice.h"

namespace toolkit {

// Paints through GDI into a device context, in its logical coordinates.
class GdiPaintDevice : public PaintDevice {
public:
    explicit GdiPaintDevice(HDC dc) : dc_(dc) {}
    GdiPaintDevice(const GdiPaintDevice&) = delete;
    GdiPaintDevice& operator=(const GdiPaintDevice&) = delete;
    ~GdiPaintDevice();

    void SetClip(const Rect& clip) override;
    void FillRect(const Rect& area, Color color) override;
    void DrawLine(Point from, Point to, Color color) override;
    void DrawBitmap(Point at, const Bitmap& bitmap) override;
    Size TextExtent(const Font& font, const std::wstring& text) override;
    void WriteText(Point at, const Font& font, const std::wstring& text) override;

private:
    HDC dc_;
    int saved_ = 0; // the device context's state before the clip was set
};

} // namespace toolkit
