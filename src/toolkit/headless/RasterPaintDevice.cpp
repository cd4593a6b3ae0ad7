#include "toolkit/headless/RasterPaintDevice.h"

#include <cstdlib>

namespace toolkit {

RasterPaintDevice::RasterPaintDevice(Bitmap& raster, std::vector<DrawnText>& texts)
    : raster_(raster), texts_(texts), clip_{0, 0, raster.Width(), raster.Height()} {}

void RasterPaintDevice::SetClip(const Rect& clip) {
    clip_ = clip.Intersect({0, 0, raster_.Width(), raster_.Height()});
}

void RasterPaintDevice::Plot(int x, int y, Color color) {
    if (clip_.Contains({x, y})) {
        raster_.SetPixel(x, y, color);
    }
}

void RasterPaintDevice::FillRect(const Rect& area, Color color) {
    const Rect inside = area.Intersect(clip_);
    std::erase_if(texts_, [&](const DrawnText& text) { return inside.Contains(text.At); });
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        for (int x = inside.Left; x < inside.Right; ++x) {
            raster_.SetPixel(x, y, color);
        }
    }
}

void RasterPaintDevice::DrawLine(Point from, Point to, Color color) {
    // Bresenham, stopping before the last point.
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int sx = from.X < to.X ? 1 : -1;
    const int sy = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    while (p != to) {
        Plot(p.X, p.Y, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.X += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.Y += sy;
        }
    }
}

void RasterPaintDevice::DrawBitmap(Point at, const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            Plot(at.X + x, at.Y + y, bitmap.Pixel(x, y));
        }
    }
}

Size RasterPaintDevice::TextExtent(const Font& font, const std::wstring& text) {
    return {int(text.size()) * ((font.Height + 1) / 2), font.Height + font.Height / 5};
}

void RasterPaintDevice::WriteText(Point at, const Font& font, const std::wstring& text) {
    if (clip_.Contains(at)) {
        texts_.push_back({at, clip_, font, text});
    }
}

} // namespace toolkit
