#include "toolkit/Label.h"

namespace toolkit {

void Label::SetCaption(const std::wstring& caption) {
    caption_ = caption;
    Invalidate();
}

void Label::SetAlignment(HorizontalAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void Label::Paint() {
    if (!transparent_) {
        GetCanvas().Brush = {GetColor()};
        GetCanvas().Pen = {GetColor()};
        GetCanvas().Rectangle(0, 0, Width(), Height());
    }
}

void Label::MouseEnter() {
    if (OnMouseEnter) {
        Fire([&] { OnMouseEnter(*this); });
    }
}

void Label::MouseLeave() {
    if (OnMouseLeave) {
        Fire([&] { OnMouseLeave(*this); });
    }
}

} // namespace toolkit
