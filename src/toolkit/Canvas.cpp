#include "toolkit/Canvas.h"

namespace toolkit {

Canvas::Canvas(PaintDevice& device, Point origin) : device_(device), origin_(origin) {}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    if (Brush.Style == BrushStyle::Solid) {
        device_.FillRect(Rect{x1, y1, x2, y2}.Offset(origin_.X, origin_.Y), Brush.Color);
    }
    MoveTo(x1, y1);
    LineTo(x2 - 1, y1);
    LineTo(x2 - 1, y2 - 1);
    LineTo(x1, y2 - 1);
    LineTo(x1, y1);
}

void Canvas::MoveTo(int x, int y) {
    penPosition_ = {x, y};
}

void Canvas::LineTo(int x, int y) {
    device_.DrawLine(ToDevice(penPosition_.X, penPosition_.Y), ToDevice(x, y), Pen.Color);
    penPosition_ = {x, y};
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
    if (!bitmap.Empty()) {
        device_.DrawBitmap(ToDevice(x, y), bitmap);
    }
}

void Canvas::FocusMark(int x1, int y1, int x2, int y2) {
    const auto dot = [&](int x, int y) {
        device_.DrawLine(ToDevice(x, y), ToDevice(x + 1, y), Pen.Color);
    };
    for (int x = x1; x < x2; x += 2) {
        dot(x, y1);
        dot(x, y2 - 1);
    }
    for (int y = y1; y < y2; y += 2) {
        dot(x1, y);
        dot(x2 - 1, y);
    }
}

Size Canvas::TextExtent(const std::wstring& text) {
    return device_.TextExtent(Font, text);
}

void Canvas::WriteText(int x, int y, const std::wstring& text) {
    if (!text.empty()) {
        device_.WriteText(ToDevice(x, y), Font, text);
    }
}

} // namespace toolkit
