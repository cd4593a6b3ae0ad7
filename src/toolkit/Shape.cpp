#include "toolkit/Shape.h"

namespace toolkit {

void Shape::Paint() {
    GetCanvas().Brush = {GetColor()};
    GetCanvas().Pen = {GetColor()};
    GetCanvas().Rectangle(0, 0, Width(), Height());
}

} // namespace toolkit
