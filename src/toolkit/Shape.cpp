#include "toolkit/Shape.h"

namespace toolkit {

void Shape::Paint() {
    GetCanvas().Brush = {GetColor()};
    GetCanvas().Pen = {GetColor()};
    GetCanvas().Rectangle(0, 0, Width(), Height());
}

void Shape::MouseEnter() {
    if (OnMouseEnter) {
        Fire([&] { OnMouseEnter(*this); });
    }
}

void Shape::MouseLeave() {
    if (OnMouseLeave) {
        Fire([&] { OnMouseLeave(*this); });
    }
}

} // namespace toolkit
