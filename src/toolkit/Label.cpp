#include "toolkit/Label.h"

#include <algorithm>

#include "toolkit/Form.h"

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

Bounds CentredToFit(const Bounds& designed, int textWidth, int room) {
    if (textWidth <= designed.Width) {
        return designed;
    }
    const int width = std::min(textWidth, room);
    const int left = std::clamp(designed.Left - (width - designed.Width) / 2, 0, room - width);
    return {left, designed.Top, width, designed.Height};
}

Size Label::TextExtent() const {
    if (!Parent()) {
        return {};
    }
    toolkit::Font scaled = Font;
    scaled.Height = Parent()->GetScale().Scaled(Font.Height);
    return Parent()->TextExtent(scaled, caption_);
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
