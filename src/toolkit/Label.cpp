#include "toolkit/Label.h"

namespace toolkit {

void Label::SetCaption(const std::wstring& caption) {
    if (caption != caption_) {
        caption_ = caption;
        Invalidate();
    }
}

void Label::SetAlignment(HorizontalAlignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        Invalidate();
    }
}

void Label::SetTransparent(bool transparent) {
    if (transparent != transparent_) {
        transparent_ = transparent;
        // The parent paints its background first, so a deferred paint is what
        // lets its pixels show through.
        Invalidate();
    }
}

void Label::Paint() {
    Canvas& canvas = GetCanvas();
    if (!transparent_) {
        canvas.Brush = {GetColor(), BrushStyle::Solid};
        canvas.Pen.Color = GetColor();
        canvas.Rectangle(0, 0, Width(), Height());
    }
    int x = 0;
    if (alignment_ != HorizontalAlignment::Left) {
        const int spare = Width() - canvas.TextExtent(caption_).Width;
        x = alignment_ == HorizontalAlignment::Right ? spare : spare / 2;
    }
    canvas.WriteText(x, 0, caption_);
}

} // namespace toolkit
