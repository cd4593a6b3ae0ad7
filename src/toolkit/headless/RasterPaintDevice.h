#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/PaintDevice.h"

namespace toolkit {

// Paints into an RGB raster. Text is measured by a fixed rule, (height + 1) / 2
// pixels per character and a line of height + height / 5, so that tests can
// work sizes out by hand.
class RasterPaintDevice : public PaintDevice {
public:
    explicit RasterPaintDevice(Bitmap& raster);

    void SetClip(const Rect& clip) override;
    void FillRect(const Rect& area, Color color) override;
    void DrawLine(Point from, Point to, Color color) override;
    void DrawBitmap(Point at, const Bitmap& bitmap) override;
    Size TextExtent(const Font& font, const std::wstring& text) override;

private:
    void Plot(int x, int y, Color color);

    Bitmap& raster_;
    Rect clip_;
};

} // namespace toolkit
