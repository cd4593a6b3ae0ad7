#pragma once

#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/PaintDevice.h"

namespace toolkit {

// A line of text as it was drawn, where it was drawn.
struct DrawnText {
    Point At;
    Rect Clip;
    toolkit::Font Font;
    std::wstring Text;
    bool operator==(const DrawnText&) const = default;
};

// Paints into an RGB raster. Text is measured by a fixed rule, (height + 1) / 2
// pixels per character and a line of height + height / 5, so that tests can
// work sizes out by hand. Text leaves no pixels: it is recorded in `texts`,
// and a fill over its starting point wipes the record, as paint over it would.
class RasterPaintDevice : public PaintDevice {
public:
    RasterPaintDevice(Bitmap& raster, std::vector<DrawnText>& texts);

    void SetClip(const Rect& clip) override;
    void FillRect(const Rect& area, Color color) override;
    void DrawLine(Point from, Point to, Color color) override;
    void DrawBitmap(Point at, const Bitmap& bitmap) override;
    Size TextExtent(const Font& font, const std::wstring& text) override;
    void WriteText(Point at, const Font& font, const std::wstring& text) override;

private:
    void Plot(int x, int y, Color color);

    Bitmap& raster_;
    std::vector<DrawnText>& texts_;
    Rect clip_;
};

} // namespace toolkit
