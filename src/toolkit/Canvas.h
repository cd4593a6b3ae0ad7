#pragma once

#include <string>

#include "base/Color.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"
#include "toolkit/PaintDevice.h"

namespace toolkit {

enum class BrushStyle { Solid, Clear };

struct Brush {
    ::Color Color = Rgb(255, 255, 255);
    BrushStyle Style = BrushStyle::Solid;
};

struct Pen {
    ::Color Color = Rgb(0, 0, 0);
};

// Drawing in a control's own pixels: (0, 0) is the control's top left corner and
// nothing lands outside the control.
class Canvas {
public:
    Canvas(PaintDevice& device, Point origin);

    toolkit::Brush Brush;
    toolkit::Pen Pen;
    toolkit::Font Font;

    // Fills with the brush (unless clear) and outlines with the pen, from
    // (x1, y1) up to, not including, (x2, y2).
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // A line with the pen from the pen position, leaving out (x, y), which
    // becomes the pen position.
    void LineTo(int x, int y);
    void Draw(int x, int y, const Bitmap& bitmap);
    // The keyboard's mark: every other pixel of the rectangle's edge in the
    // pen's colour, as the system marks the focus.
    void FocusMark(int x1, int y1, int x2, int y2);
    Size TextExtent(const std::wstring& text);
    // One line of text in the font, its top left corner at (x, y), on the background as it is.
    void WriteText(int x, int y, const std::wstring& text);

private:
    Point ToDevice(int x, int y) const { return {origin_.X + x, origin_.Y + y}; }

    PaintDevice& device_;
    Point origin_;
    Point penPosition_;
};

} // namespace toolkit
