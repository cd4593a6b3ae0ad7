#pragma once

#include <string>

#include "base/Color.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"

namespace toolkit {

// What a back end paints into: one window's client area, in its pixels. Every
// operation stays inside the clip rectangle last set.
class PaintDevice {
public:
    virtual void SetClip(const Rect& clip) = 0;
    virtual void FillRect(const Rect& area, Color color) = 0;
    // A one-pixel line; like every line of the toolkit it leaves out its last point.
    virtual void DrawLine(Point from, Point to, Color color) = 0;
    virtual void DrawBitmap(Point at, const Bitmap& bitmap) = 0;
    virtual Size TextExtent(const Font& font, const std::wstring& text) = 0;
    // One line of text in the font's colour, its top left corner at `at`, the
    // background left as it is.
    virtual void WriteText(Point at, const Font& font, const std::wstring& text) = 0;

protected:
    ~PaintDevice() = default;
};

} // namespace toolkit
